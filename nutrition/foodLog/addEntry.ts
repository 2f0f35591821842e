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
