import { booleanOr, isFields, listReader, numberOr, objectReader, optionalNumber, optionalText, textOr, withFields, type Fields, type RecordSpec } from "./recordSpec";

// A meal, water or weigh-in reminder.
export interface Reminder {
  enabled: boolean;
  // "HH:MM", 24-hour clock.
  time?: string;
  // Hours between water reminders.
  interval?: number;
}

export interface CustomReminder {
  id: number;
  // HTML-escaped.
  text: string;
  time: string;
  enabled: boolean;
  // The calendar event that made it; saving or deleting that event replaces or removes it.
  calendarEventId?: number;
  // "YYYY-MM-DD": fires on that day only. Without it the reminder fires every day.
  date?: string;
}

// Reminders by name (breakfast, lunch, dinner, water, weighIn, ...) and the custom list.
export type Reminders = Record<string, Reminder | CustomReminder[] | undefined> & { custom?: CustomReminder[] };

export interface AppSettings {
  reminders: Reminders;
}

const defaultAppSettings = (): AppSettings => ({
  reminders: {
    breakfast: { enabled: false, time: "08:00" },
    lunch: { enabled: false, time: "13:00" },
    dinner: { enabled: false, time: "19:00" },
    water: { enabled: true, time: "10:00", interval: 3 },
    weighIn: { enabled: false, time: "07:30" },
    custom: [],
  },
});

const readReminder = (stored: Fields): Reminder =>
  withFields(stored, { enabled: booleanOr(stored.enabled, false), time: optionalText(stored.time), interval: optionalNumber(stored.interval) });

const readCustomReminders = listReader(
  (stored, index): CustomReminder =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      text: textOr(stored.text, ""),
      time: textOr(stored.time, ""),
      enabled: booleanOr(stored.enabled, false),
      calendarEventId: optionalNumber(stored.calendarEventId),
      date: optionalText(stored.date),
    }),
);

// Every member but `custom` is a reminder row; a member that is not an object cannot
// be shown and is dropped. Members missing here stay missing.
function readReminders(stored: unknown): Reminders {
  const reminders: Reminders = {};
  if (!isFields(stored)) return reminders;
  for (const [name, member] of Object.entries(stored)) {
    if (name === "custom") {
      if (Array.isArray(member)) reminders.custom = readCustomReminders(member);
    } else if (isFields(member)) reminders[name] = readReminder(member);
  }
  return reminders;
}

export const appSettingsRecord: RecordSpec<AppSettings> = {
  defaultValue: defaultAppSettings,
  read: objectReader(defaultAppSettings, (stored) => ({ ...stored, reminders: readReminders(stored.reminders) })),
};
