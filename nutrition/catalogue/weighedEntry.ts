import type { MealEntry } from "../../core/dayLog/logData";
import { roundTo } from "../../core/numbers/roundTo";
import { readNumber } from "../../core/numbers/readNumber";
import type { CatalogueItem } from "./catalogueItem";
import { servingGrams } from "./foodSearch";

// The typed amount as grams, or null when it is not a number above 0.
export function parseGrams(text: string): number | null {
  const grams = Number(text);
  return Number.isFinite(grams) && grams > 0 ? grams : null;
}

const has = (value: unknown) => value !== undefined && value !== null;

// The item scaled to the weighed portion. Items without a serving size count per 100 g.
export function weighedEntry(item: CatalogueItem, grams: number, mealType: string, id: number): MealEntry {
  const factor = grams / (servingGrams(item) ?? 100);
  const scaled = (value: unknown) => readNumber(value, "orNaN") * factor;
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
  if (has(item.sugar)) entry.sugar = roundTo(scaled(item.sugar), 1);
  if (has(item.fiber)) entry.fiber = roundTo(scaled(item.fiber), 1);
  if (has(item.sodium)) entry.sodium = roundTo(scaled(item.sodium), 0);
  if (has(item.cost)) entry.cost = scaled(item.cost);
  if (has(item.source)) entry.source = item.source;
  return entry;
}
