// Day keys are local calendar dates "YYYY-MM-DD"; weeks start on Monday.

const pad = (n: number, width: number) => String(n).padStart(width, "0");

export function dayKey(date: Date): string {
  return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;
}

export function todayKey(): string {
  return dayKey(new Date());
}

// A "YYYY-MM-DD" text is a local date: Date's own parser would read it as UTC midnight.
export function parseDayKey(key: string): Date {
  const [year, month, day] = key.split("-").map(Number);
  return new Date(year, month - 1, day);
}

export function weekStart(date: Date | string): Date {
  const start = typeof date === "string" ? (/^\d{4}-\d{2}-\d{2}$/.test(date) ? parseDayKey(date) : new Date(date)) : new Date(date);
  start.setHours(0, 0, 0, 0);
  start.setDate(start.getDate() - ((start.getDay() + 6) % 7));
  return start;
}

const formats = new Map<string, Intl.DateTimeFormat>();

// What toLocaleDateString(locale) writes with no options: the locale's numeric date.
export const NUMERIC_DATE: Intl.DateTimeFormatOptions = { year: "numeric", month: "numeric", day: "numeric" };

// Building a format costs far more than using it, and views write dozens of dates per
// render, so each locale and set of options is built once.
export function dateFormat(locale: string | undefined, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
  const key = `${locale ?? ""}|${JSON.stringify(options)}`;
  let format = formats.get(key);
  if (!format) {
    format = new Intl.DateTimeFormat(locale, options);
    formats.set(key, format);
  }
  return format;
}

// The date as toLocaleDateString(locale, options) writes it, for options naming at least one field.
export function formatDate(date: Date, locale: string | undefined, options: Intl.DateTimeFormatOptions): string {
  return dateFormat(locale, options).format(date);
}
