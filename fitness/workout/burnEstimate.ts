// Energy burned by a catalogue exercise, from the body weight and the minutes done.
import { readNumber } from "../../core/numbers/readNumber";
import { roundTo } from "../../core/numbers/roundTo";

// Kilograms to estimate with: the profile's weight as a positive number, else nothing.
// Older profiles may hold it as typed text.
export function usableWeight(weight: unknown): number | undefined {
  const kilograms = readNumber(weight, "orUndefined");
  return kilograms !== undefined && kilograms > 0 ? kilograms : undefined;
}

// Whole kcal, halves up; undefined without a usable weight or with a duration that is not
// a number. Divided by 60 last, so a true half is not computed as x.4999… and rounded down.
export function estimateBurn(caloriesPerKgPerHour: number, weight: unknown, minutes: number): number | undefined {
  const kilograms = usableWeight(weight);
  if (kilograms === undefined || !Number.isFinite(minutes)) return undefined;
  return roundTo((caloriesPerKgPerHour * kilograms * minutes) / 60, 0);
}
