import { dayKey, parseDayKey } from "../store/dates";

// Moves a day key by whole calendar days. Worked at local noon, so a daylight-saving
// change (or a zone whose clocks skip midnight) can never push it onto another day.
export function shiftDayKey(key: string, days: number): string {
  const date = parseDayKey(key);
  return dayKey(new Date(date.getFullYear(), date.getMonth(), date.getDate() + days, 12));
}

// "Today", "Yesterday" (the calendar day before today), or e.g. "Monday, Dec 14".
export function dayTitle(key: string, now: Date = new Date(), locale?: string): string {
  const today = dayKey(now);
  if (key === today) return "Today";
  if (key === shiftDayKey(today, -1)) return "Yesterday";
  return parseDayKey(key).toLocaleDateString(locale, { weekday: "long", month: "short", day: "numeric" });
}
