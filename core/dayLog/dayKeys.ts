import { dayKey, formatDate, parseDayKey } from "../store/dates";

// Moves a day key by whole calendar days. Worked at local noon, so a daylight-saving
// change (or a zone whose clocks skip midnight) can never push it onto another day.
export function shiftDayKey(key: string, days: number): string {
  const date = parseDayKey(key);
  return dayKey(new Date(date.getFullYear(), date.getMonth(), date.getDate() + days, 12));
}

const DAY_MS = 24 * 60 * 60 * 1000;

// Whole calendar days from one day key to another; counted on UTC dates so a clock
// change in between cannot shift the result by an hour's rounding.
export function daysBetween(from: string, to: string): number {
  const utc = (key: string) => {
    const date = parseDayKey(key);
    return Date.UTC(date.getFullYear(), date.getMonth(), date.getDate());
  };
  return Math.round((utc(to) - utc(from)) / DAY_MS);
}

// "Today", "Yesterday" (the calendar day before today), or e.g. "Monday, Dec 14".
export function dayTitle(key: string, now: Date = new Date(), locale?: string): string {
  const today = dayKey(now);
  if (key === today) return "Today";
  if (key === shiftDayKey(today, -1)) return "Yesterday";
  return formatDate(parseDayKey(key), locale, { weekday: "long", month: "short", day: "numeric" });
}
