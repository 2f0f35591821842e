import { escapeHtml } from "../store/escapeHtml";
import type { AppSettings, CustomReminder, Reminder } from "../records/reminders";

export type Reminders = AppSettings["reminders"];

export const HIDDEN_FROM_MEAL_ROWS = new Set(["water", "weighIn", "custom"]);

export function remindersIn(settings: AppSettings | null | undefined): Reminders {
  const reminders = settings?.reminders;
  return typeof reminders === "object" && reminders !== null && !Array.isArray(reminders) ? reminders : {};
}

export function reminderMember(settings: AppSettings | null | undefined, name: string): Reminder | undefined {
  const member = remindersIn(settings)[name];
  return typeof member === "object" && member !== null && !Array.isArray(member) ? member : undefined;
}

export function customReminders(settings: AppSettings | null | undefined): CustomReminder[] {
  const custom = remindersIn(settings).custom;
  return Array.isArray(custom) ? custom : [];
}

// The rows drawn from the record itself, in its own order (by default breakfast, lunch, dinner).
export function mealReminderNames(settings: AppSettings | null | undefined): string[] {
  return Object.keys(remindersIn(settings)).filter((name) => !HIDDEN_FROM_MEAL_ROWS.has(name));
}

export function reminderLabel(name: string): string {
  return `${name.charAt(0).toUpperCase()}${name.slice(1)} Reminder`;
}

// What a row shows for a missing member; a member created from that row starts with it,
// so the reminder fires at the time the row showed.
export const MEMBER_DEFAULTS: Record<string, Reminder> = {
  weighIn: { enabled: false, time: "07:30" },
  water: { enabled: false, time: "10:00", interval: 3 },
};

// Changes one member, creating it when missing; the rest of the record is kept as it is.
export function withMember(settings: AppSettings, name: string, change: Partial<Reminder>): AppSettings {
  const member = reminderMember(settings, name) ?? MEMBER_DEFAULTS[name] ?? { enabled: false };
  return { ...settings, reminders: { ...remindersIn(settings), [name]: { ...member, ...change } } };
}

export function withCustom(settings: AppSettings, update: (list: CustomReminder[]) => CustomReminder[]): AppSettings {
  return { ...settings, reminders: { ...remindersIn(settings), custom: update(customReminders(settings)) } };
}

// Null when the text is empty once trimmed.
export function newCustomReminder(text: string, time: string, now: number): CustomReminder | null {
  const trimmed = text.trim();
  if (trimmed === "") return null;
  return { id: now, text: escapeHtml(trimmed) as string, time, enabled: true };
}
