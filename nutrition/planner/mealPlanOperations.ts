// The planner's writers of mealPlan. Entries logged in the food log reach the plan
// through core/dayLog/mealOperations; nothing here touches the log.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { MealPlan } from "../../core/records/foodLog";
import { rootRecord } from "../../core/store/rootRecords";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { planWithDays, planWithEntry, planWithoutEntry, plannedCopy, type PlannedPlace } from "./mealPlanTransforms";
import type { PlanSlot } from "./planSlots";

export const PLAN_IMPORTED = "AI Meal Plan imported successfully!";
export const NO_DAY_READ = "No day could be read from the AI's reply.";

export function addPlannedItem(day: string, slot: PlanSlot, item: CatalogueItem, now: number = Date.now()): void {
  rootRecord("mealPlan").set((mealPlan) => planWithEntry(mealPlan, day, slot, plannedCopy(item, now)));
}

export function removePlannedItem(day: string, slot: PlanSlot, place: PlannedPlace): void {
  rootRecord("mealPlan").set((mealPlan) => planWithoutEntry(mealPlan, day, slot, place));
}

// Refused, with nothing written, when the import holds no day.
export function importPlanDays(days: MealPlan): Outcome {
  if (Object.keys(days).length === 0) return refused(NO_DAY_READ);
  rootRecord("mealPlan").set((mealPlan) => planWithDays(mealPlan, days));
  return succeeded(PLAN_IMPORTED);
}
