import type { ComponentType } from "react";
import {
  Award, Bell, BrainCircuit, Database, Info, type LucideIcon, Palette, Shield, ShieldCheck, Sparkles, Target,
  UserRound, UserPen, Wallet,
} from "lucide-react";
import { AiLearningSettingsView } from "../ai/learning/AiLearningSettingsView";
import { AiSettingsView } from "../ai/settings/AiSettingsView";
import { ParentalControlsSection } from "../core/lock/ParentalControlsSection";
import { PrivacySection } from "../core/lock/PrivacySection";
import { RemindersSettings } from "../core/notifications/RemindersSettings";
import { GoalsPage } from "../nutrition/profilePages/GoalsPage";
import { PersonalInfoPage } from "../nutrition/profilePages/PersonalInfoPage";
import { AboutSection } from "./about/AboutSection";
import { AccountSection } from "./account/AccountSection";
import { AppearanceSection } from "./appearance/AppearanceSection";
import { PendingSection } from "./hub/PendingSection";
import type { SettingsSectionProps } from "./sectionProps";

export type SettingsSectionKey =
  | "account" | "personal" | "goals" | "budget" | "achievements" | "notifications" | "ai" | "ai_learning"
  | "appearance" | "privacy" | "parental" | "data" | "about";

export interface SettingsSection {
  key: SettingsSectionKey;
  label: string;
  icon: LucideIcon;
  iconColor: string;
  Content: ComponentType<SettingsSectionProps>;
}

const pending = (label: string): ComponentType<SettingsSectionProps> =>
  function Pending() {
    return <PendingSection label={label} />;
  };

function section(key: SettingsSectionKey, label: string, icon: LucideIcon, iconColor: string, Content?: ComponentType<SettingsSectionProps>): SettingsSection {
  return { key, label, icon, iconColor, Content: Content ?? pending(label) };
}

// The hub's sections in display order.
export const settingsSections: readonly SettingsSection[] = [
  section("account", "Account", UserRound, "text-sky-400", AccountSection),
  section("personal", "Personal Info", UserPen, "text-green-400", PersonalInfoPage),
  section("goals", "Goals", Target, "text-yellow-400", GoalsPage),
  section("budget", "Budget", Wallet, "text-orange-400"),
  section("achievements", "Achievements", Award, "text-yellow-600"),
  section("notifications", "Notifications", Bell, "text-red-400", RemindersSettings),
  section("ai", "AI Settings", Sparkles, "text-purple-400", AiSettingsView),
  section("ai_learning", "AI Learning (Experimental)", BrainCircuit, "text-red-400", AiLearningSettingsView),
  section("appearance", "Appearance", Palette, "text-indigo-400", AppearanceSection),
  section("privacy", "Privacy", Shield, "text-gray-400", PrivacySection),
  section("parental", "Parental Controls", ShieldCheck, "text-red-500", ParentalControlsSection),
  section("data", "Data Management", Database, "text-blue-400"),
  section("about", "About", Info, "text-teal-400", AboutSection),
];

export function findSettingsSection(key: SettingsSectionKey): SettingsSection {
  return settingsSections.find((entry) => entry.key === key)!;
}
