// Spending on food from the meals' costs in the food log. Plain data in, figures out, so
// they can be timed on years of logs: week and month look up only their own days, and
// the high-cost list walks the log once, keeping just its top entries.
import { readNumber } from "../../core/numbers/readNumber";
import type { DayLog, LogData } from "../../core/records/foodLog";
import { dayKey, parseDayKey } from "../../core/store/dates";

// A missing or unreadable cost counts as 0.
const costOf = (meal: { cost?: unknown }) => readNumber(meal.cost, "orZero");

export function dayCost(day: Partial<DayLog> | undefined): number {
  const meals = day?.meals;
  if (!Array.isArray(meals)) return 0;
  let total = 0;
  for (const meal of meals) total += costOf(meal);
  return total;
}

// Built at noon so a daylight-saving change cannot move it onto another day.
const keyOf = (year: number, month: number, day: number) => dayKey(new Date(year, month, day, 12));

export interface WeekSpending {
  // Monday first; the days after the reference day stay 0.
  slots: number[];
  total: number;
  // Over the days from Monday to the reference day (1 to 7).
  average: number;
}

export function weekSpending(logData: LogData, referenceDay: string): WeekSpending {
  const reference = parseDayKey(referenceDay);
  const dayCount = ((reference.getDay() + 6) % 7) + 1;
  const slots = [0, 0, 0, 0, 0, 0, 0];
  let total = 0;
  for (let slot = 0; slot < dayCount; slot++) {
    const offset = slot - (dayCount - 1);
    const cost = dayCost(logData[keyOf(reference.getFullYear(), reference.getMonth(), reference.getDate() + offset)]);
    slots[slot] = cost;
    total += cost;
  }
  return { slots, total, average: total === 0 ? 0 : total / dayCount };
}

export interface MonthSpending {
  // Every day of the month, also those after the reference day.
  total: number;
  // Over the days of the month up to the reference day.
  average: number;
}

export function monthSpending(logData: LogData, referenceDay: string): MonthSpending {
  const reference = parseDayKey(referenceDay);
  const year = reference.getFullYear();
  const month = reference.getMonth();
  const daysInMonth = new Date(year, month + 1, 0).getDate();
  let total = 0;
  for (let day = 1; day <= daysInMonth; day++) total += dayCost(logData[keyOf(year, month, day)]);
  return { total, average: total / reference.getDate() };
}

export interface CostlyItem {
  day: string;
  id: number;
  name: string;
  cost: number;
}

// Higher cost first; of two equal costs the later day, so the order does not depend on
// the order the days were stored in.
const ranksAbove = (cost: number, day: string, b: CostlyItem) => cost > b.cost || (cost === b.cost && day > b.day);

// The costliest meals of the whole log (cost above 0), highest first.
export function highCostItems(logData: LogData, limit = 5): CostlyItem[] {
  const top: CostlyItem[] = [];
  // for…in rather than Object.entries: no pair is built for each of thousands of days.
  for (const day in logData) {
    const meals = logData[day]?.meals;
    if (!Array.isArray(meals)) continue;
    for (const meal of meals) {
      // Stored costs are nearly always numbers; the reader is for the rest.
      const stored = meal.cost;
      const cost = typeof stored === "number" && Number.isFinite(stored) ? stored : costOf(meal);
      if (!(cost > 0)) continue;
      // Most meals fall below the list: ranked before anything is built for them.
      if (top.length === limit && !ranksAbove(cost, day, top[limit - 1])) continue;
      let at = top.length;
      while (at > 0 && ranksAbove(cost, day, top[at - 1])) at--;
      top.splice(at, 0, { day, id: meal.id, name: meal.name, cost });
      if (top.length > limit) top.pop();
    }
  }
  return top;
}
