import {
  dayReader,
  isFields,
  listReader,
  numberOr,
  optionalMoment,
  optionalNumber,
  optionalText,
  textOr,
  withFields,
  type RecordSpec,
} from "./recordSpec";
import { readMicronutrients, type Micronutrients } from "./micronutrients";

// The food log (one DayLog per local calendar day, "YYYY-MM-DD") and the meal planner.

export const mealTypes = ["Breakfast", "Lunch", "Dinner", "Snacks"] as const;
export type MealType = (typeof mealTypes)[number];

export type EntrySource = "OpenFoods" | "OpenFoodFacts" | "AI Restaurant" | "AI Smart Add" | "USDA SR";

export interface MealEntry {
  // Unique within the day; an entry without one is numbered by its position, which no
  // real id (a time in ms) can equal.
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
  // Scaled to the amount; entries without it have no data on them.
  micronutrients?: Micronutrients;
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

// A planned meal: a copy of a log entry, recipe or food. Its id links it to the log
// entry it was copied from, so an entry without one gets none, and an id kept as text
// (a copy from another list) stays as it is.
export interface PlanEntry {
  id?: number | string;
  name: string;
  calories: number;
  protein?: number;
  carbs?: number;
  fat?: number;
  [field: string]: unknown;
}

// A day of the meal planner: lists named by meal type in lower case; lists may be
// missing in days written by other means.
export interface PlanDay {
  breakfast?: PlanEntry[];
  lunch?: PlanEntry[];
  dinner?: PlanEntry[];
  snacks?: PlanEntry[];
  [list: string]: PlanEntry[] | undefined;
}

export type MealPlan = Record<string, PlanDay>;

const readMealEntries = listReader(
  (stored, index): MealEntry =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      name: textOr(stored.name, ""),
      calories: numberOr(stored.calories, 0),
      protein: numberOr(stored.protein, 0),
      carbs: numberOr(stored.carbs, 0),
      fat: numberOr(stored.fat, 0),
      // Where the log files an entry without a type.
      mealType: textOr(stored.mealType, "Snacks"),
      sugar: optionalNumber(stored.sugar),
      fiber: optionalNumber(stored.fiber),
      sodium: optionalNumber(stored.sodium),
      cost: optionalNumber(stored.cost),
      amount: optionalNumber(stored.amount),
      source: optionalText(stored.source),
      micronutrients: readMicronutrients(stored.micronutrients),
    }),
);

function readDayLog(day: unknown): Partial<DayLog> | undefined {
  if (!isFields(day)) return undefined;
  return withFields(day, {
    meals: Array.isArray(day.meals) ? readMealEntries(day.meals) : undefined,
    water: optionalNumber(day.water),
    lastWaterLogTime: optionalMoment(day.lastWaterLogTime),
  });
}

const readPlanEntries = listReader(
  (stored): PlanEntry =>
    withFields(stored, {
      id: optionalNumber(stored.id) ?? optionalText(stored.id),
      name: textOr(stored.name, ""),
      calories: numberOr(stored.calories, 0),
      protein: optionalNumber(stored.protein),
      carbs: optionalNumber(stored.carbs),
      fat: optionalNumber(stored.fat),
      cost: optionalNumber(stored.cost),
    }),
);

// Every member of a plan day is a list; one that is not cannot be shown and is dropped.
function readPlanDay(day: unknown): PlanDay | undefined {
  if (!isFields(day)) return undefined;
  const lists: Record<string, PlanEntry[]> = {};
  for (const [name, list] of Object.entries(day)) if (Array.isArray(list)) lists[name] = readPlanEntries(list);
  return lists;
}

export const logDataRecord: RecordSpec<LogData> = {
  defaultValue: () => ({}),
  read: dayReader(readDayLog),
  byDay: true,
};

export const mealPlanRecord: RecordSpec<MealPlan> = {
  defaultValue: () => ({}),
  read: dayReader(readPlanDay),
  byDay: true,
};
