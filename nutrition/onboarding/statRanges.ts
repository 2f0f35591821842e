import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import type { BodyUnits } from "../../core/numbers/units";
import { BODY_FAT_RANGE, bodyRanges } from "../metrics/bodyRanges";
import type { ProfileDraft } from "./profileDraft";

export type StatField = "height" | "weight" | "goalWeight" | "bodyFat";

// Every stat may be left empty ("not set"); a typed one must be plausible.
export function statRanges(units: BodyUnits): Record<StatField, NumberRange> {
  const { height, weight } = bodyRanges(units);
  return {
    height: { ...height, allowEmpty: true },
    weight: { ...weight, allowEmpty: true },
    goalWeight: { ...weight, label: `a goal weight in ${units.weight.word}`, allowEmpty: true },
    bodyFat: { ...BODY_FAT_RANGE, allowEmpty: true },
  };
}

// A refused stat keeps the wizard from moving on or saving.
export function hasRefusedStat(draft: ProfileDraft, units: BodyUnits): boolean {
  const ranges = statRanges(units);
  return (Object.keys(ranges) as StatField[]).some((field) => refusalOf(parseTypedNumber(draft[field], ranges[field]), ranges[field]) !== undefined);
}
