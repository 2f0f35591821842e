import type { ComponentType } from "react";
import type { LucideIcon } from "lucide-react";

// What the settings hub hands every section; sections read records through
// useRecordValue and change them through operations modules.
export interface SettingsSectionProps {
  onAccountDelete: () => void;
  isRestricted: boolean;
  // From the shell; absent while the hub is held back by parental controls.
  currentDate?: string;
  setView?: (viewKey: string) => void;
}

// A section of the settings hub, as the feature that owns it describes it.
export interface SettingsSectionDescription {
  key: string;
  label: string;
  icon: LucideIcon;
  // A text colour class for the icon.
  iconColor: string;
  // The hub lists its sections by ascending position.
  position: number;
  Content: ComponentType<SettingsSectionProps>;
}
