import { Bell, Database, Info, Palette, Settings, Shield, ShieldCheck, UserRound } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { AboutSection } from "./about/AboutSection";
import { AccountSection } from "./account/AccountSection";
import { AppearanceSection } from "./appearance/AppearanceSection";
import { DataManagementSection } from "./data/DataManagementSection";
import { useAutomaticBackups } from "./data/automatic/useAutomaticBackups";
import { RemindersSettings } from "./notifications/RemindersSettings";
import { ParentalControlsSection } from "./privacy/ParentalControlsSection";
import { PrivacySection } from "./privacy/PrivacySection";
import { RestrictedSettingsView, SettingsView } from "./SettingsView";

export const settingsFeature: FeatureDescription = {
  views: [
    {
      key: "settings",
      label: "Settings",
      icon: Settings,
      Component: SettingsView,
      // Held back, the hub stays reachable with only the parental section open.
      RestrictedComponent: RestrictedSettingsView,
      sidebar: { area: "footer", position: 10 },
      navigationPosition: 190,
    },
  ],
  settingsSections: [
    { key: "account", label: "Account", icon: UserRound, iconColor: "text-sky-400", position: 10, Content: AccountSection },
    { key: "notifications", label: "Notifications", icon: Bell, iconColor: "text-red-400", position: 60, Content: RemindersSettings },
    { key: "appearance", label: "Appearance", icon: Palette, iconColor: "text-indigo-400", position: 90, Content: AppearanceSection },
    { key: "privacy", label: "Privacy", icon: Shield, iconColor: "text-gray-400", position: 100, Content: PrivacySection },
    { key: "parental", label: "Parental Controls", icon: ShieldCheck, iconColor: "text-red-500", position: 110, Content: ParentalControlsSection },
    { key: "data", label: "Data Management", icon: Database, iconColor: "text-blue-400", position: 120, Content: DataManagementSection },
    { key: "about", label: "About", icon: Info, iconColor: "text-teal-400", position: 130, Content: AboutSection },
  ],
  shellHooks: [useAutomaticBackups],
};
