// The food log: one DayLog per local calendar day ("YYYY-MM-DD").

export const mealTypes = ["Breakfast", "Lunch", "Dinner", "Snacks"] as const;
export type MealType = (typeof mealTypes)[number];

export type EntrySource = "OpenFoods" | "OpenFoodFacts" | "AI Restaurant" | "AI Smart Add";

export interface MealEntry {
  id: number;
  name: string;
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  mealType: MealType | string;
  sugar?: number;
  fiber?: number;
  sodium?: number;
  cost?: number;
  // Grams, for entries weighed from a search result.
  amount?: number;
  source?: EntrySource | string;
  // Entries written whole by other features may carry fields of their own.
  [field: string]: unknown;
}

export interface DayLog {
  meals: MealEntry[];
  water: number;
  // ISO 8601 in UTC with milliseconds.
  lastWaterLogTime: string | null;
}

// As stored: days written by other means may lack fields; read them through dayLogOf.
export type LogData = Record<string, Partial<DayLog>>;

// A day of the meal planner; lists may be missing in days written by other means.
export interface PlanDay {
  breakfast?: Array<Record<string, unknown>>;
  lunch?: Array<Record<string, unknown>>;
  dinner?: Array<Record<string, unknown>>;
  snacks?: Array<Record<string, unknown>>;
  [list: string]: Array<Record<string, unknown>> | undefined;
}

export type MealPlan = Record<string, PlanDay>;

export function emptyDayLog(): DayLog {
  return { meals: [], water: 0, lastWaterLogTime: null };
}

// A day that was never written reads as the default; a stored day may lack fields.
export function dayLogOf(logData: LogData | null | undefined, day: string): DayLog {
  const stored = logData?.[day];
  if (!stored || typeof stored !== "object") return emptyDayLog();
  return {
    meals: Array.isArray(stored.meals) ? stored.meals : [],
    water: typeof stored.water === "number" ? stored.water : Number(stored.water ?? 0) || 0,
    lastWaterLogTime: stored.lastWaterLogTime ?? null,
  };
}

// Current time in milliseconds plus a random fraction, so entries made in the same
// millisecond still differ.
export function newEntryId(now: number = Date.now()): number {
  return now + Math.random();
}
