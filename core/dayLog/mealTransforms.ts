// Pure changes of the day-log records; mealOperations applies them to the stored records.
import type { DayLog, LogData, MealEntry, MealPlan, PlanDay } from "../records/foodLog";
import { dayLogOf, emptyDayLog } from "./logData";
import { shiftDayKey } from "./dayKeys";

const PLAN_LISTS = ["breakfast", "lunch", "dinner", "snacks"] as const;

function withDay(logData: LogData, day: string, changes: Partial<DayLog>): LogData {
  return { ...logData, [day]: { ...emptyDayLog(), ...logData[day], ...changes } };
}

export function logWithMeal(logData: LogData, day: string, entry: MealEntry): LogData {
  return withDay(logData, day, { meals: [...dayLogOf(logData, day).meals, entry] });
}

// The plan list named by the meal type in lower case; entries without one are snacks.
export function planListName(entry: MealEntry): string {
  return typeof entry.mealType === "string" && entry.mealType !== "" ? entry.mealType.toLowerCase() : "snacks";
}

export function planWithMeal(mealPlan: MealPlan, day: string, entry: MealEntry): MealPlan {
  const planDay: PlanDay = mealPlan[day] ?? Object.fromEntries(PLAN_LISTS.map((list) => [list, []]));
  const list = planListName(entry);
  return { ...mealPlan, [day]: { ...planDay, [list]: [...(planDay[list] ?? []), entry] } };
}

// Unchanged (the same object) when the day holds no entry with that id.
export function logWithoutMeal(logData: LogData, day: string, id: number): LogData {
  const meals = dayLogOf(logData, day).meals;
  const kept = meals.filter((meal) => meal.id !== id);
  return kept.length === meals.length ? logData : withDay(logData, day, { meals: kept });
}

// Unchanged (the same object) when no list of the plan day holds that id, so the
// plan is only written back when something was removed.
export function planWithoutMeal(mealPlan: MealPlan, day: string, id: number): MealPlan {
  const planDay = mealPlan[day];
  if (!planDay) return mealPlan;
  let removed = false;
  const next: PlanDay = { ...planDay };
  for (const [name, list] of Object.entries(planDay)) {
    if (!Array.isArray(list)) continue;
    const kept = list.filter((item) => item?.id !== id);
    if (kept.length !== list.length) {
      next[name] = kept;
      removed = true;
    }
  }
  return removed ? { ...mealPlan, [day]: next } : mealPlan;
}

export function logWithWater(logData: LogData, day: string, count: number, at: Date): LogData {
  return withDay(logData, day, { water: count, lastWaterLogTime: at.toISOString() });
}

// Appends copies of the previous calendar day's entries, each with a fresh id.
export function logWithYesterdayCopied(
  logData: LogData,
  day: string,
  makeId: () => number,
): { logData: LogData; copied: number } {
  const source = dayLogOf(logData, shiftDayKey(day, -1)).meals;
  if (source.length === 0) return { logData, copied: 0 };
  const copies = source.map((meal) => ({ ...meal, id: makeId() }));
  return { logData: withDay(logData, day, { meals: [...dayLogOf(logData, day).meals, ...copies] }), copied: copies.length };
}
