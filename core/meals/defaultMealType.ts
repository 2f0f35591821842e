import type { MealType } from "../records/foodLog";

// The meal the hour suggests; never "Snacks", and "Dinner" through the night.
export function defaultMealType(now: Date = new Date()): MealType {
  const hour = now.getHours();
  if (hour >= 8 && hour < 13) return "Breakfast";
  if (hour >= 13 && hour < 19) return "Lunch";
  return "Dinner";
}
