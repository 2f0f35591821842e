import type { MealEntry } from "../../core/records/foodLog";

// Quick Add fields take whole numbers only: an edit is kept when empty or all digits.
export function acceptsQuickAddText(text: string): boolean {
  return /^[0-9]*$/.test(text);
}

export interface QuickAddFields {
  calories: string;
  protein: string;
  carbs: string;
  fat: string;
}

const amount = (text: string) => (text === "" ? 0 : Number(text));

// The entry, or null when the calories are not above 0.
export function quickAddEntry(fields: QuickAddFields, mealType: string, id: number): MealEntry | null {
  const calories = amount(fields.calories);
  if (!(calories > 0)) return null;
  return {
    id,
    name: "Quick Add",
    calories,
    protein: amount(fields.protein),
    carbs: amount(fields.carbs),
    fat: amount(fields.fat),
    mealType,
  };
}
