import type { AppSettings, Reminder } from "../../core/records/reminders";

const MEAL_REMINDERS = ["breakfast", "lunch", "dinner"] as const;

function reminderOf(settings: AppSettings, key: string): Reminder | undefined {
  const entry = settings.reminders?.[key];
  return entry && !Array.isArray(entry) ? entry : undefined;
}

// Each reminder turns over on its own, so mixed switches stay mixed (only lunch on → lunch off, the others on).
function flipped(settings: AppSettings, keys: readonly string[]): AppSettings {
  const reminders = { ...settings.reminders };
  for (const key of keys) {
    const reminder = reminderOf(settings, key);
    reminders[key] = { ...reminder, enabled: reminder?.enabled !== true };
  }
  return { ...settings, reminders };
}

// The one meal switch shows the breakfast reminder's state.
export const areMealRemindersOn = (settings: AppSettings) => reminderOf(settings, "breakfast")?.enabled === true;
export const isWaterReminderOn = (settings: AppSettings) => reminderOf(settings, "water")?.enabled === true;

export const flipMealReminders = (settings: AppSettings) => flipped(settings, MEAL_REMINDERS);
export const flipWaterReminder = (settings: AppSettings) => flipped(settings, ["water"]);
