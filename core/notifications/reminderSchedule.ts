import { dayKey } from "../store/dates";
import type { DesktopNotification } from "./notifyDesktop";
import { unescapeHtml } from "../store/escapeHtml";
import type { AppSettings } from "../records/reminders";

export const TIMED_CHECK_MS = 60_000;
export const WATER_CHECK_MS = 300_000;
export const REMINDER_TITLE = "Fenruda Reminder";
export const WATER_REMINDER: DesktopNotification = {
  title: "Stay Hydrated!",
  body: "Don't forget to drink some water.",
};

const HOUR_MS = 3_600_000;
const WATER_FIRST_HOUR = 8;
const WATER_LAST_HOUR = 22;
const DEFAULT_WATER_INTERVAL = 3;

type Member = { enabled?: unknown; time?: unknown; interval?: unknown; text?: unknown; date?: unknown };

const isMember = (value: unknown): value is Member =>
  typeof value === "object" && value !== null && !Array.isArray(value);

function remindersOf(settings: AppSettings | null | undefined): Record<string, unknown> {
  const reminders = settings?.reminders;
  return isMember(reminders) ? (reminders as Record<string, unknown>) : {};
}

const pad2 = (n: number) => String(n).padStart(2, "0");

// The local time as reminders store it: "HH:MM".
export function clockTime(date: Date): string {
  return `${pad2(date.getHours())}:${pad2(date.getMinutes())}`;
}

// The meal, weigh-in and custom reminders set for the minute `now` falls in.
export function dueTimedReminders(settings: AppSettings | null | undefined, now: Date): DesktopNotification[] {
  const reminders = remindersOf(settings);
  const time = clockTime(now);
  const due: DesktopNotification[] = [];
  for (const [name, member] of Object.entries(reminders)) {
    if (name === "water" || name === "custom") continue;
    if (!isMember(member) || !member.enabled || member.time !== time) continue;
    const body = name === "weighIn" ? "It's time for your daily weigh-in!" : `Time to log your ${name}!`;
    due.push({ title: REMINDER_TITLE, body });
  }
  const custom = Array.isArray(reminders.custom) ? (reminders.custom as unknown[]) : [];
  const today = dayKey(now);
  for (const reminder of custom) {
    if (!isMember(reminder) || !reminder.enabled || reminder.time !== time) continue;
    // A dated reminder (one made for a calendar event) fires on its own day only.
    if (typeof reminder.date === "string" && reminder.date !== today) continue;
    due.push({ title: REMINDER_TITLE, body: unescapeHtml(String(reminder.text ?? "")) });
  }
  return due;
}

// `lastWaterLogTime` is kept either as milliseconds or as an ISO text.
export function waterLogTime(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string" || value.trim() === "") return null;
  const asNumber = Number(value);
  const time = Number.isFinite(asNumber) ? asNumber : Date.parse(value);
  return Number.isFinite(time) ? time : null;
}

const hoursSince = (time: number | null, now: number) => (time === null ? Infinity : (now - time) / HOUR_MS);

// Between 08:00 and 22:59, once more than `interval` hours have passed both since
// today's last logged water and since the last water reminder of this run.
export function isWaterReminderDue(
  settings: AppSettings | null | undefined,
  logData: Record<string, unknown> | null | undefined,
  now: Date,
  lastWaterReminderAt: number | null,
): boolean {
  const water = remindersOf(settings).water;
  if (!isMember(water) || !water.enabled) return false;
  const hour = now.getHours();
  if (hour < WATER_FIRST_HOUR || hour > WATER_LAST_HOUR) return false;
  const interval = Number(water.interval) || DEFAULT_WATER_INTERVAL;
  const today = logData?.[dayKey(now)];
  const lastLog = isMember(today) ? waterLogTime((today as Record<string, unknown>).lastWaterLogTime) : null;
  const at = now.getTime();
  return hoursSince(lastLog, at) > interval && hoursSince(lastWaterReminderAt, at) > interval;
}
