import { roundTo } from "../../core/numbers/roundTo";
import { parseTypedNumber, type NumberRange } from "../../core/numbers/typedNumber";

// Used when the profile holds no weight.
export const FALLBACK_EARTH_WEIGHT = 75;

// Any weight above 0 may be tried; the upper bound only keeps a slip of the keyboard out.
export const EARTH_WEIGHT_RANGE: NumberRange = { min: 0.01, max: 100_000, label: "a weight in kg" };

// The profile's weight when it has one above 0.
export function profileEarthWeight(weight: number | undefined): number | undefined {
  return weight !== undefined && Number.isFinite(weight) && weight > 0 ? weight : undefined;
}

// The typed Earth weight, or undefined when it is not a number above 0.
export function typedEarthWeight(text: string): number | undefined {
  const parsed = parseTypedNumber(text, EARTH_WEIGHT_RANGE);
  return parsed.ok ? parsed.value : undefined;
}

// "28.50 kg": rounded halves upward without binary error, always two decimals.
export function planetWeightText(earthWeight: number, factor: number): string {
  return `${roundTo(earthWeight * factor, 2).toFixed(2)} kg`;
}
