// The only writers of logData from views. The meal plan follows added and removed
// entries of the same day; copies from yesterday stay out of the plan.
import { rootRecord } from "../store/rootRecords";
import { newEntryId, type MealEntry } from "./logData";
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

// How many entries were copied; 0 when the day before had none (nothing is written).
export function copyYesterday(day: string): number {
  const result = logWithYesterdayCopied(rootRecord("logData").get(), day, () => newEntryId());
  if (result.copied > 0) rootRecord("logData").set(result.logData);
  return result.copied;
}
