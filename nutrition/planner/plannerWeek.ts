import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayKey, formatDate, parseDayKey, weekStart } from "../../core/store/dates";

export const DAYS_IN_WEEK = 7;

// The Monday of the week holding `now`, as a day key.
export function weekStartKey(now: Date): string {
  return dayKey(weekStart(now));
}

export function shiftWeek(startKey: string, weeks: number): string {
  return shiftDayKey(startKey, weeks * DAYS_IN_WEEK);
}

// Monday to Sunday.
export function weekDayKeys(startKey: string): string[] {
  return Array.from({ length: DAYS_IN_WEEK }, (_, offset) => shiftDayKey(startKey, offset));
}

const shortDate = (key: string, locale?: string) => formatDate(parseDayKey(key), locale, { month: "short", day: "numeric" });

// e.g. "Dec 14 - Dec 20".
export function weekRangeTitle(startKey: string, locale?: string): string {
  return `${shortDate(startKey, locale)} - ${shortDate(shiftDayKey(startKey, DAYS_IN_WEEK - 1), locale)}`;
}

// The column heading of a day: e.g. "Mon" and "14".
export function dayHeading(key: string, locale?: string): { weekday: string; day: string } {
  const date = parseDayKey(key);
  return {
    weekday: formatDate(date, locale, { weekday: "short" }),
    day: formatDate(date, locale, { day: "numeric" }),
  };
}

// The day as the add dialog names it, e.g. "Mon, Dec 14".
export function shortDayName(key: string, locale?: string): string {
  return formatDate(parseDayKey(key), locale, { weekday: "short", month: "short", day: "numeric" });
}
