import { isFields, optionalNumber } from "./recordSpec";

// The vitamins and minerals a logged food may carry beyond its macros, keyed as stored
// on a meal entry's `micronutrients` object. A key that is missing means "no value",
// which is not the same as 0.
export const micronutrientKeys = [
  "calcium",
  "iron",
  "magnesium",
  "potassium",
  "zinc",
  "vitaminA",
  "vitaminC",
  "vitaminD",
  "vitaminE",
  "vitaminK",
  "vitaminB6",
  "vitaminB12",
  "folate",
  "cholesterol",
  "saturatedFat",
] as const;

export type MicronutrientKey = (typeof micronutrientKeys)[number];

export type Micronutrients = Partial<Record<MicronutrientKey, number>>;

// Known keys with a number of at least 0; anything else is dropped. An object left
// empty reads as undefined, so an entry without data has no `micronutrients` at all.
export function readMicronutrients(stored: unknown): Micronutrients | undefined {
  if (!isFields(stored)) return undefined;
  const read: Micronutrients = {};
  for (const key of micronutrientKeys) {
    const value = optionalNumber(stored[key]);
    if (value !== undefined && value >= 0) read[key] = value;
  }
  return Object.keys(read).length > 0 ? read : undefined;
}
