import type { ToastType } from "../core/notifications/messages";

// What the settings hub hands every section; sections read records through useRecord.
export interface SettingsSectionProps {
  showToast: (message: string, type?: ToastType) => void;
  onAccountDelete: () => void;
  isRestricted: boolean;
  // From the shell; absent while the hub is held back by parental controls.
  currentDate?: string;
  setView?: (viewKey: string) => void;
}
