// Pure changes of the meal plan; mealPlanOperations applies them to the stored record.
import type { MealPlan, PlanDay, PlanEntry } from "../../core/records/foodLog";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { emptyPlanDay, slotEntries, type PlanSlot } from "./planSlots";

// The entry a click means: its place in the slot as drawn, and its id as a check that
// the slot still holds it there (ids may repeat or be missing in stored days).
export interface PlannedPlace {
  index: number;
  id: PlanEntry["id"];
}

export function planWithEntry(mealPlan: MealPlan, day: string, slot: PlanSlot, entry: PlanEntry): MealPlan {
  const planDay: PlanDay = mealPlan[day] ?? emptyPlanDay();
  return { ...mealPlan, [day]: { ...planDay, [slot]: [...slotEntries(planDay, slot), entry] } };
}

// The same plan object when the slot no longer holds that entry there, so nothing is written.
export function planWithoutEntry(mealPlan: MealPlan, day: string, slot: PlanSlot, place: PlannedPlace): MealPlan {
  const planDay = mealPlan[day];
  const entries = slotEntries(planDay, slot);
  const entry = entries[place.index];
  if (!planDay || entry === undefined || !Object.is(entry.id, place.id)) return mealPlan;
  return { ...mealPlan, [day]: { ...planDay, [slot]: entries.filter((_, index) => index !== place.index) } };
}

// Each imported day replaces that day whole; other days stay as they are.
export function planWithDays(mealPlan: MealPlan, days: MealPlan): MealPlan {
  return { ...mealPlan, ...days };
}

// A recipe or food as planned: all its figures, an id of the plan's own (ms). Its picture
// stays with the recipe: the plan never shows one, and a copied reference would outlive
// the recipe's picture.
export function plannedCopy(item: CatalogueItem, now: number): PlanEntry {
  const { imageUrl: _picture, ...fields } = item as CatalogueItem & { imageUrl?: unknown };
  return { ...fields, id: now, calories: item.calories };
}
