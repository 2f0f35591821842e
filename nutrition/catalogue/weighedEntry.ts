import type { MealEntry } from "../../core/records/foodLog";
import { micronutrientKeys, type Micronutrients } from "../../core/records/micronutrients";
import { roundTo } from "../../core/numbers/roundTo";
import { parseTypedNumber, type NumberRange } from "../../core/numbers/typedNumber";
import type { CatalogueItem } from "./catalogueItem";
import { servingGrams } from "./foodSearch";

// A portion heavier than this is a typing slip, not a meal.
export const GRAMS_RANGE: NumberRange = { min: 0, max: 5000, label: "grams" };

// The typed amount as grams, or null when it is not a number above 0 within the range.
export function parseGrams(text: string): number | null {
  const parsed = parseTypedNumber(text, GRAMS_RANGE);
  return parsed.ok && parsed.value > 0 ? parsed.value : null;
}

// The item scaled to the weighed portion. Items without a serving size count per 100 g;
// a recipe without a macro counts it as 0, and other figures it lacks stay out (a
// micronutrient the food has no value for gets no key, never a 0).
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
  const micronutrients = scaledMicronutrients(item.micronutrients, factor);
  if (micronutrients) entry.micronutrients = micronutrients;
  return entry;
}

// Two decimals keep a trace of vitamin B12 (0.01 µg) while dropping binary noise.
function scaledMicronutrients(per: Micronutrients | undefined, factor: number): Micronutrients | undefined {
  if (!per) return undefined;
  const scaled: Micronutrients = {};
  for (const key of micronutrientKeys) {
    const value = per[key];
    if (value !== undefined && Number.isFinite(value) && value >= 0) scaled[key] = roundTo(value * factor, 2);
  }
  return Object.keys(scaled).length > 0 ? scaled : undefined;
}
