
import { readNumber } from "../../core/numbers/readNumber";

export interface UnitWords {
  weight: string;
  length: string;
}

// Only the words change: every record keeps kilograms and centimetres.
export function unitWords(unitSystem: string | undefined): UnitWords {
  return unitSystem === "imperial" ? { weight: "lbs", length: "in" } : { weight: "kg", length: "cm" };
}

// The field starts with what was weighed on the shown day, else the profile's weight.
export function startingWeight(weightLog: Record<string, unknown>, day: string, profileWeight: unknown): string {
  const logged = weightLog[day];
  const weight = logged !== undefined && logged !== null && logged !== "" ? logged : profileWeight;
  return weight === undefined || weight === null ? "" : String(weight);
}

// A weight that is empty or not a number would put 0 or not-a-number into the weight log.
export function parsedWeight(text: string): number | null {
  const weight = readNumber(text, "orNaN");
  return Number.isFinite(weight) && weight !== 0 ? weight : null;
}

export const listOf = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];
