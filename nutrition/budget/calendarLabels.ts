import { formatDate, NUMERIC_DATE, parseDayKey } from "../../core/store/dates";

// 1 January 2024 was a Monday.
const A_MONDAY = new Date(2024, 0, 1, 12);

// The locale's short weekday names, Monday first.
export function weekdayLabels(locale?: string): string[] {
  return Array.from({ length: 7 }, (_, offset) =>
    formatDate(new Date(A_MONDAY.getFullYear(), A_MONDAY.getMonth(), A_MONDAY.getDate() + offset, 12), locale, { weekday: "short" }),
  );
}

// The locale's numeric date ("1/5/2025" in American English, "5.1.2025" in German).
export function shortDate(day: string, locale?: string): string {
  return formatDate(parseDayKey(day), locale, NUMERIC_DATE);
}
