import type { ToastType } from "../core/notifications/messages";

// What the settings hub hands every section; sections read records through useRecord.
export interface SettingsSectionProps {
  showToast: (message: string, type?: ToastType) => void;
  onAccountDelete: () => void;
  isRestricted: boolean;
}
