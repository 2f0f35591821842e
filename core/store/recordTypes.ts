// Names the record types had before each family got its own file under core/records;
// kept so existing imports keep working.
export type { ParentalControls, PasswordLock, PasswordLockout } from "../records/lock";
export type { AppPreferences } from "../records/preferences";
export type { NotificationEntry, NotificationType } from "../records/notifications";
export type { AppSettings, CustomReminder, Reminder } from "../records/reminders";
export type { Goals, Profile } from "../records/profile";
export type { FastingData } from "../records/fasting";
export type { AiEndpoint, AiEndpoints, AiInsights, AiLearningSettings, AiSettings } from "../records/ai";
export type { BudgetSettings } from "../records/budget";
export type { ServiceEndpoints } from "../records/services";
export type { WeeklyReport } from "../records/reports";

// Forms that edit a figure hold what was typed until it is saved.
export type NumberOrText = number | string;

// For code that reads a record kept by day without knowing its entries.
export type DayRecord = Record<string, unknown>;
