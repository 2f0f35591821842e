
import { readNumber } from "../numbers/readNumber";

export interface MealTotals {
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
}

// Unrounded sums of a list of meals; a missing or unreadable figure counts as 0.
export function mealTotals(meals: readonly ({ calories?: unknown; protein?: unknown; carbs?: unknown; fat?: unknown } | null | undefined)[]): MealTotals {
  return meals.reduce<MealTotals>(
    (sum, meal) => ({
      calories: sum.calories + readNumber(meal?.calories, "orZero"),
      protein: sum.protein + readNumber(meal?.protein, "orZero"),
      carbs: sum.carbs + readNumber(meal?.carbs, "orZero"),
      fat: sum.fat + readNumber(meal?.fat, "orZero"),
    }),
    { calories: 0, protein: 0, carbs: 0, fat: 0 },
  );
}
