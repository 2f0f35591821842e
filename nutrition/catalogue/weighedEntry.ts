import type { MealEntry } from "../../core/records/foodLog";
import { roundTo } from "../../core/numbers/roundTo";
import type { CatalogueItem } from "./catalogueItem";
import { servingGrams } from "./foodSearch";

// The typed amount as grams, or null when it is not a number above 0.
export function parseGrams(text: string): number | null {
  const grams = Number(text);
  return Number.isFinite(grams) && grams > 0 ? grams : null;
}

// The item scaled to the weighed portion. Items without a serving size count per 100 g;
// a recipe without a macro counts it as 0, and other figures it lacks stay out.
export function weighedEntry(item: CatalogueItem, grams: number, mealType: string, id: number): MealEntry {
  const factor = grams / (servingGrams(item) ?? 100);
  const scaled = (value: number | undefined) => (value ?? 0) * factor;
  const entry: MealEntry = {
    id,
    name: `${item.name} (${grams}g)`,
    calories: roundTo(scaled(item.calories), 0),
    protein: roundTo(scaled(item.protein), 1),
    carbs: roundTo(scaled(item.carbs), 1),
    fat: roundTo(scaled(item.fat), 1),
    mealType,
    amount: grams,
  };
  if (item.sugar !== undefined) entry.sugar = roundTo(scaled(item.sugar), 1);
  if (item.fiber !== undefined) entry.fiber = roundTo(scaled(item.fiber), 1);
  if (item.sodium !== undefined) entry.sodium = roundTo(scaled(item.sodium), 0);
  if (item.cost !== undefined) entry.cost = scaled(item.cost);
  if (item.source !== undefined) entry.source = item.source;
  return entry;
}
