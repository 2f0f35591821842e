import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import { dayKey } from "../../core/store/dates";

// A month as year and month index (0 = January): stepping it never runs over into
// another month the way a Date on the 31st would.
export interface ShownMonth {
  year: number;
  month: number;
}

export interface DayCell {
  day: number;
  key: string;
  events: CalendarEvent[];
  isToday: boolean;
}

export interface MonthGrid {
  // Empty cells before the 1st, Monday first.
  blanks: number;
  days: DayCell[];
}

export const monthOf = (date: Date): ShownMonth => ({ year: date.getFullYear(), month: date.getMonth() });

export function shiftMonth({ year, month }: ShownMonth, by: number): ShownMonth {
  const index = year * 12 + month + by;
  return { year: Math.floor(index / 12), month: ((index % 12) + 12) % 12 };
}

// Sunday is 0, so a month beginning on a Monday has none and one on a Sunday six.
export const leadingBlanks = ({ year, month }: ShownMonth) => (new Date(year, month, 1).getDay() + 6) % 7;

export const daysInMonth = ({ year, month }: ShownMonth) => new Date(year, month + 1, 0).getDate();

export function monthGrid(shown: ShownMonth, events: CalendarEvents, today: string): MonthGrid {
  const days: DayCell[] = [];
  for (let day = 1; day <= daysInMonth(shown); day++) {
    const key = dayKey(new Date(shown.year, shown.month, day));
    days.push({ day, key, events: events[key] ?? [], isToday: key === today });
  }
  return { blanks: leadingBlanks(shown), days };
}

export const monthTitle = ({ year, month }: ShownMonth, locale?: string) =>
  new Date(year, month, 1).toLocaleDateString(locale, { month: "long", year: "numeric" });
