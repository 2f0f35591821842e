import { shownRange, type BodyUnits } from "../../core/numbers/units";
import type { NumberRange } from "../../core/numbers/typedNumber";

// The figures a person can plausibly have, in stored (metric) units.
export const AGE_RANGE: NumberRange = { min: 13, max: 120, whole: true, label: "an age" };
export const BODY_FAT_RANGE: NumberRange = { min: 2, max: 70, label: "a body fat" };
const HEIGHT_CM = { min: 50, max: 272 };
const WEIGHT_KG = { min: 20, max: 500 };

// Height and weight ranges in the units the form shows.
export function bodyRanges(units: BodyUnits): { height: NumberRange; weight: NumberRange } {
  return {
    height: { ...shownRange(units.length, HEIGHT_CM.min, HEIGHT_CM.max), label: `a height in ${units.length.word}` },
    weight: { ...shownRange(units.weight, WEIGHT_KG.min, WEIGHT_KG.max), label: `a weight in ${units.weight.word}` },
  };
}
