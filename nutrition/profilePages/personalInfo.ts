import { readNumber } from "../../core/numbers/readNumber";
import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import { shownRange, shownText, storedFigure, type BodyUnit, type BodyUnits } from "../../core/numbers/units";
import { unescapeHtml } from "../../core/store/escapeHtml";
import type { BodyMeasurements, WeightLog } from "../../core/records/body";
import type { Profile } from "../../core/records/profile";
import { withFields } from "../../core/records/recordSpec";
import { escapeHtml } from "../../core/store/escapeHtml";
import type { BodyProfile } from "../metrics/bodyMetrics";
import { AGE_RANGE, BODY_FAT_RANGE, bodyRanges } from "../metrics/bodyRanges";

export const measurementFields = ["waist", "hips", "chest", "arm"] as const;
export type MeasurementField = (typeof measurementFields)[number];

// The page's fields as typed, body figures in the shown units; an empty figure is "not set".
export interface PersonalInfoFields {
  // Shown as typed; stored escaped.
  name: string;
  gender: string;
  activityLevel: string;
  age: string;
  height: string;
  goalWeight: string;
  bodyFat: string;
}

export type MeasurementTexts = Record<MeasurementField, string>;

export interface PersonalInfoForm {
  fields: PersonalInfoFields;
  weight: string;
  measurements: MeasurementTexts;
}

const textOf = (value: number | string | undefined | null) => (value === undefined || value === null ? "" : String(value));
const figureOf = (text: string) => readNumber(text, "orUndefined");

export function personalInfoFieldsOf(profile: Profile, units: BodyUnits): PersonalInfoFields {
  return {
    name: unescapeHtml(profile.name),
    gender: textOf(profile.gender),
    activityLevel: textOf(profile.activityLevel),
    age: textOf(profile.age),
    height: shownText(profile.height, units.length),
    goalWeight: shownText(profile.goalWeight, units.weight),
    bodyFat: textOf(profile.bodyFat),
  };
}

export function measurementTextsOf(measurements: BodyMeasurements, length: BodyUnit): MeasurementTexts {
  const text = (field: MeasurementField) => shownText(measurements[field], length);
  return { waist: text("waist"), hips: text("hips"), chest: text("chest"), arm: text("arm") };
}

// The field starts with what was weighed on the shown day, else the profile's weight.
export function startingWeight(weightLog: WeightLog, day: string, profileWeight: number | undefined, weight: BodyUnit): string {
  return shownText(weightLog[day] ?? profileWeight, weight);
}

// Measurements in centimetres a tape can give.
const MEASUREMENT_CM = { min: 1, max: 300 };

export interface PersonalInfoRanges {
  age: NumberRange;
  weight: NumberRange;
  height: NumberRange;
  goalWeight: NumberRange;
  bodyFat: NumberRange;
  measurement: NumberRange;
}

// Only the weight is required: it is logged for the day.
export function personalInfoRanges(units: BodyUnits): PersonalInfoRanges {
  const { height, weight } = bodyRanges(units);
  return {
    age: { ...AGE_RANGE, allowEmpty: true },
    weight,
    height: { ...height, allowEmpty: true },
    goalWeight: { ...weight, label: `a goal weight in ${units.weight.word}`, allowEmpty: true },
    bodyFat: { ...BODY_FAT_RANGE, allowEmpty: true },
    measurement: {
      ...shownRange(units.length, MEASUREMENT_CM.min, MEASUREMENT_CM.max),
      label: `a measurement in ${units.length.word}`,
      allowEmpty: true,
    },
  };
}

const isRefused = (text: string, range: NumberRange) => refusalOf(parseTypedNumber(text, range), range) !== undefined;

// True when any figure on the page is refused; the page is then not saved.
export function hasRefusedFigure(form: PersonalInfoForm, units: BodyUnits): boolean {
  const ranges = personalInfoRanges(units);
  const { fields } = form;
  return (
    isRefused(form.weight, ranges.weight) ||
    isRefused(fields.age, ranges.age) ||
    isRefused(fields.height, ranges.height) ||
    isRefused(fields.goalWeight, ranges.goalWeight) ||
    isRefused(fields.bodyFat, ranges.bodyFat) ||
    measurementFields.some((field) => isRefused(form.measurements[field], ranges.measurement))
  );
}

// The typed weight in kilograms; a weight that is empty, 0 or not a number would put a
// made-up figure into the weight log.
export function parsedWeight(text: string, weight: BodyUnit): number | null {
  const kg = storedFigure(text, weight);
  return kg === undefined || kg === 0 ? null : kg;
}

// The figures the calorie target reads, as the page would save them.
export function bodyProfileOf(fields: PersonalInfoFields, weight: string, units: BodyUnits): BodyProfile {
  return {
    age: figureOf(fields.age),
    weight: storedFigure(weight, units.weight),
    height: storedFigure(fields.height, units.length),
    bodyFat: figureOf(fields.bodyFat),
    gender: fields.gender,
    activityLevel: fields.activityLevel,
  };
}

// The stored profile with the page's fields laid over it: figures as numbers, and a
// field left empty is left out rather than stored as an empty text.
export function profileWithPersonalInfo(profile: Profile, fields: PersonalInfoFields, weight: number, units: BodyUnits): Profile {
  const optional = (text: string) => (text === "" ? undefined : text);
  return withFields(profile, {
    name: escapeHtml(fields.name),
    gender: optional(fields.gender),
    activityLevel: optional(fields.activityLevel),
    age: figureOf(fields.age),
    weight,
    height: storedFigure(fields.height, units.length),
    goalWeight: storedFigure(fields.goalWeight, units.weight),
    bodyFat: figureOf(fields.bodyFat),
  });
}

// Measurements kept as numbers; an emptied field is removed, other fields stay.
export function measurementsWith(measurements: BodyMeasurements, texts: MeasurementTexts, length: BodyUnit): BodyMeasurements {
  const next: BodyMeasurements = { ...measurements };
  for (const field of measurementFields) {
    const figure = storedFigure(texts[field], length);
    if (figure === undefined) delete next[field];
    else next[field] = figure;
  }
  return next;
}
