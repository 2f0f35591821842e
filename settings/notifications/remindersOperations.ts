// The reminders section's writers of appSettings; every change is stored at once. The
// pure changes live in core/notifications/remindersUpdate.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { newCustomReminder, withCustom, withMember } from "../../core/notifications/remindersUpdate";
import { rootRecord } from "../../core/store/rootRecords";
import type { CustomReminder, Reminder } from "../../core/records/reminders";

// A meal, weigh-in or water reminder; a missing one is created from the row's defaults.
export function changeReminder(name: string, change: Partial<Reminder>): void {
  rootRecord("appSettings").set((settings) => withMember(settings, name, change));
}

// The text is taken as typed: trimmed and escaped here. Refused when nothing is left.
export function addCustomReminder(text: string, time: string, now: number): Outcome {
  const reminder = newCustomReminder(text, time, now);
  if (!reminder) return refused("Reminder text cannot be empty.");
  rootRecord("appSettings").set((settings) => withCustom(settings, (list) => [...list, reminder]));
  return succeeded("Custom reminder added!");
}

export function changeCustomReminder(id: number, change: Partial<Pick<CustomReminder, "time" | "enabled">>): void {
  rootRecord("appSettings").set((settings) =>
    withCustom(settings, (list) => list.map((reminder) => (reminder.id === id ? { ...reminder, ...change } : reminder))),
  );
}

export function deleteCustomReminder(id: number): Outcome {
  rootRecord("appSettings").set((settings) => withCustom(settings, (list) => list.filter((reminder) => reminder.id !== id)));
  return succeeded("Reminder deleted.");
}
