import { readNumber } from "../../core/numbers/readNumber";
import { unescapeHtml } from "../../core/store/escapeHtml";
import type { BodyMeasurements, WeightLog } from "../../core/records/body";
import type { Profile } from "../../core/records/profile";
import { withFields } from "../../core/records/recordSpec";
import { escapeHtml } from "../../core/store/escapeHtml";
import type { BodyProfile } from "../metrics/bodyMetrics";

export interface UnitWords {
  weight: string;
  length: string;
}

// Only the words change: every record keeps kilograms and centimetres.
export function unitWords(unitSystem: string | undefined): UnitWords {
  return unitSystem === "imperial" ? { weight: "lbs", length: "in" } : { weight: "kg", length: "cm" };
}

export const measurementFields = ["waist", "hips", "chest", "arm"] as const;
export type MeasurementField = (typeof measurementFields)[number];

// The page's fields as typed; an empty figure is "not set".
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

export function personalInfoFieldsOf(profile: Profile): PersonalInfoFields {
  return {
    name: unescapeHtml(profile.name),
    gender: textOf(profile.gender),
    activityLevel: textOf(profile.activityLevel),
    age: textOf(profile.age),
    height: textOf(profile.height),
    goalWeight: textOf(profile.goalWeight),
    bodyFat: textOf(profile.bodyFat),
  };
}

export function measurementTextsOf(measurements: BodyMeasurements): MeasurementTexts {
  return { waist: textOf(measurements.waist), hips: textOf(measurements.hips), chest: textOf(measurements.chest), arm: textOf(measurements.arm) };
}

// The field starts with what was weighed on the shown day, else the profile's weight.
export function startingWeight(weightLog: WeightLog, day: string, profileWeight: number | undefined): string {
  return textOf(weightLog[day] ?? profileWeight);
}

// A weight that is empty, 0 or not a number would put a made-up figure into the weight log.
export function parsedWeight(text: string): number | null {
  const weight = figureOf(text);
  return weight === undefined || weight === 0 ? null : weight;
}

// The figures the calorie target reads, as the page would save them.
export function bodyProfileOf(fields: PersonalInfoFields, weight: string): BodyProfile {
  return {
    age: figureOf(fields.age),
    weight: figureOf(weight),
    height: figureOf(fields.height),
    bodyFat: figureOf(fields.bodyFat),
    gender: fields.gender,
    activityLevel: fields.activityLevel,
  };
}

// The stored profile with the page's fields laid over it: figures as numbers, and a
// field left empty is left out rather than stored as an empty text.
export function profileWithPersonalInfo(profile: Profile, fields: PersonalInfoFields, weight: number): Profile {
  const optional = (text: string) => (text === "" ? undefined : text);
  return withFields(profile, {
    name: escapeHtml(fields.name),
    gender: optional(fields.gender),
    activityLevel: optional(fields.activityLevel),
    age: figureOf(fields.age),
    weight,
    height: figureOf(fields.height),
    goalWeight: figureOf(fields.goalWeight),
    bodyFat: figureOf(fields.bodyFat),
  });
}

// Measurements kept as numbers; an emptied field is removed, other fields stay.
export function measurementsWith(measurements: BodyMeasurements, texts: MeasurementTexts): BodyMeasurements {
  const next: BodyMeasurements = { ...measurements };
  for (const field of measurementFields) {
    const figure = figureOf(texts[field]);
    if (figure === undefined) delete next[field];
    else next[field] = figure;
  }
  return next;
}
