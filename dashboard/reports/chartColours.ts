import type { MealType } from "../../core/records/foodLog";

export const macroColours = { protein: "#38bdf8", carbs: "#fb923c", fat: "#c084fc" } as const;

export const mealTypeColours: Record<MealType, string> = { Breakfast: "#38bdf8", Lunch: "#fb923c", Dinner: "#c084fc", Snacks: "#9ca3af" };

export const CALORIE_BAR = "#4fd1c5";
export const WEIGHT_LINE = "#a78bfa";
export const WEIGHT_PROGRESS_LINE = "#4fd1c5";
export const GRID_LINE = "#374151";
export const AXIS_TEXT = "#9ca3af";
export const GOAL_LINE = "#ef4444";
export const WORKOUT_BAR = "#818cf8";
// The empty part of a column or ring.
export const TRACK = "#374151";
