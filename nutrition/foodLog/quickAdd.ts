import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import type { MealEntry } from "../../core/records/foodLog";

export interface QuickAddFields {
  calories: string;
  protein: string;
  carbs: string;
  fat: string;
}

// Empty fields count as 0; calories above 0 are checked when adding, with their own message.
export const QUICK_ADD_RANGES: Readonly<Record<keyof QuickAddFields, NumberRange>> = {
  calories: { min: 0, max: 10000, label: "kcal", allowEmpty: true },
  protein: { min: 0, max: 1000, label: "grams", allowEmpty: true },
  carbs: { min: 0, max: 1000, label: "grams", allowEmpty: true },
  fat: { min: 0, max: 1000, label: "grams", allowEmpty: true },
};

const keys = Object.keys(QUICK_ADD_RANGES) as Array<keyof QuickAddFields>;

// True while any field shows a refusal; the add button waits for it to be mended.
export function hasQuickAddRefusal(fields: QuickAddFields): boolean {
  return keys.some((key) => refusalOf(parseTypedNumber(fields[key], QUICK_ADD_RANGES[key]), QUICK_ADD_RANGES[key]) !== undefined);
}

// The figure in the field: 0 when empty, undefined when refused.
function amount(fields: QuickAddFields, key: keyof QuickAddFields): number | undefined {
  const parsed = parseTypedNumber(fields[key], QUICK_ADD_RANGES[key]);
  if (parsed.ok) return parsed.value;
  return parsed.reason === "empty" ? 0 : undefined;
}

// The entry, or null when the calories are not above 0 or a field is refused.
export function quickAddEntry(fields: QuickAddFields, mealType: string, id: number): MealEntry | null {
  const [calories, protein, carbs, fat] = keys.map((key) => amount(fields, key));
  if (calories === undefined || protein === undefined || carbs === undefined || fat === undefined) return null;
  if (!(calories > 0)) return null;
  return { id, name: "Quick Add", calories, protein, carbs, fat, mealType };
}
