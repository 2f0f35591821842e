// The only writers of logData from views. The meal plan follows added and removed
// entries of the same day; copies from yesterday stay out of the plan.
import { refused, succeeded, type Outcome } from "../notifications/outcome";
import type { MealEntry } from "../records/foodLog";
import { rootRecord } from "../store/rootRecords";
import { newEntryId } from "./logData";
import { logWithMeal, logWithoutMeal, logWithWater, logWithYesterdayCopied, planWithMeal, planWithoutMeal } from "./mealTransforms";

export function addMeal(day: string, entry: MealEntry): void {
  rootRecord("logData").set((logData) => logWithMeal(logData, day, entry));
  rootRecord("mealPlan").set((mealPlan) => planWithMeal(mealPlan, day, entry));
}

export function removeMeal(day: string, id: number): void {
  rootRecord("logData").set((logData) => logWithoutMeal(logData, day, id));
  rootRecord("mealPlan").set((mealPlan) => planWithoutMeal(mealPlan, day, id));
}

export function setWater(day: string, count: number): void {
  rootRecord("logData").set((logData) => logWithWater(logData, day, count, new Date()));
}

// Refused, with nothing written, when the day before holds no entries.
export function copyYesterday(day: string): Outcome {
  const result = logWithYesterdayCopied(rootRecord("logData").get(), day, () => newEntryId());
  if (result.copied === 0) return refused("No meals to copy from yesterday.");
  rootRecord("logData").set(result.logData);
  return succeeded(`${result.copied} meals copied from yesterday!`);
}
