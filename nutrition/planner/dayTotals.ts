import type { PlanDay } from "../../core/records/foodLog";

const caloriesOf = (entry: unknown): number => {
  const calories = (entry as { calories?: unknown } | null)?.calories;
  return typeof calories === "number" && Number.isFinite(calories) ? calories : 0;
};

// Every list of the day counts, also lists beyond the four slots the planner shows.
export function planDayCalories(day: PlanDay | undefined): number {
  if (!day) return 0;
  let total = 0;
  for (const list of Object.values(day)) if (Array.isArray(list)) for (const entry of list) total += caloriesOf(entry);
  return total;
}

// How full the day's bar is, 0 to 100; a goal that is not above 0 leaves it empty.
export function goalFillPercent(total: number, goal: number): number {
  if (!(goal > 0) || !(total > 0)) return 0;
  return Math.min(100, (total / goal) * 100);
}
