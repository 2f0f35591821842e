import { newEntryId } from "../../core/dayLog/logData";
import type { MealEntry } from "../../core/records/foodLog";

// What Quick Add, the barcode lookup and the AI dialogs hand in: an entry that may
// still lack an id or a meal type.
export interface IncomingEntry {
  id?: number;
  name: string;
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  mealType?: string;
  [field: string]: unknown;
}

export function completeEntry(incoming: IncomingEntry, mealType: string, makeId: () => number = newEntryId): MealEntry {
  return {
    ...incoming,
    id: incoming.id ?? makeId(),
    mealType: incoming.mealType ?? mealType,
  };
}

// The last gate before a record: every number an entry carries must be finite, so
// no way in (AI replies included) can store NaN, Infinity or null as a figure.
export function hasOnlyFiniteFigures(incoming: IncomingEntry): boolean {
  const required = [incoming.calories, incoming.protein, incoming.carbs, incoming.fat];
  const others = Object.values(incoming).filter((value) => typeof value === "number");
  return required.every((value) => typeof value === "number" && Number.isFinite(value)) && others.every(Number.isFinite);
}
