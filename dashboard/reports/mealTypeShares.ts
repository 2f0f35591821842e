import { dayLogOf } from "../../core/dayLog/logData";
import { readNumber } from "../../core/numbers/readNumber";
import { mealTypes, type LogData, type MealType } from "../../core/records/foodLog";

export interface MealTypeShare {
  mealType: MealType;
  calories: number;
  // Per cent of the four types' sum.
  share: number;
}

// The calories of the days by meal type, largest first (ties keep Breakfast, Lunch,
// Dinner, Snacks); null when there is nothing to share out. A meal without a type is a
// snack; any other type is left out.
export function mealTypeShares(logData: LogData, days: readonly string[]): MealTypeShare[] | null {
  const sums: Record<MealType, number> = { Breakfast: 0, Lunch: 0, Dinner: 0, Snacks: 0 };
  for (const day of days) {
    for (const meal of dayLogOf(logData, day).meals) {
      const type = (meal?.mealType ?? "Snacks") as MealType;
      if (Object.hasOwn(sums, type)) sums[type] += readNumber(meal.calories, "orZero");
    }
  }
  // A type whose entries sum below 0 takes no share, so the shares never pass 100.
  const total = mealTypes.reduce((sum, mealType) => sum + Math.max(0, sums[mealType]), 0);
  if (!(total > 0) || !Number.isFinite(total)) return null;
  return mealTypes
    .map((mealType) => ({ mealType, calories: sums[mealType], share: (Math.max(0, sums[mealType]) / total) * 100 }))
    .sort((a, b) => b.calories - a.calories);
}
