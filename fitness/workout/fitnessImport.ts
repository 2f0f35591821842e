// The four activity-ring figures a person copies from a fitness tracker, as typed.
import { readNumber } from "../../core/numbers/readNumber";
import { parseTypedNumber, type NumberRange } from "../../core/numbers/typedNumber";
import type { WorkoutEntry } from "../../core/records/workouts";
import { MAX_WORKOUT_MINUTES } from "./workoutDuration";

export interface FitnessFields {
  move: string;
  exercise: string;
  stand: string;
  steps: string;
}

export type FitnessField = keyof FitnessFields;

export const emptyFitnessFields = (): FitnessFields => ({ move: "", exercise: "", stand: "", steps: "" });

// The fields take digits only: a change that is neither empty nor all digits is dropped.
export const isDigitsOnly = (text: string) => /^\d*$/.test(text);

// Bounds no real day exceeds, so a held-down key is not logged.
export const FITNESS_RANGES: Record<FitnessField, NumberRange> = {
  move: { min: 0, max: 20_000, label: "kcal", whole: true, allowEmpty: true },
  exercise: { min: 0, max: MAX_WORKOUT_MINUTES, label: "minutes", whole: true, allowEmpty: true },
  stand: { min: 0, max: 24, label: "hours", whole: true, allowEmpty: true },
  steps: { min: 0, max: 1_000_000, label: "steps", whole: true, allowEmpty: true },
};

const FIELD_ORDER: readonly FitnessField[] = ["move", "exercise", "stand", "steps"];

export type FitnessImport = { ok: true; entry: WorkoutEntry } | { ok: false; message: string };

// Empty counts as 0. Move and Exercise are required; Stand and Steps are optional.
export function fitnessImportEntry(fields: FitnessFields, id: number): FitnessImport {
  const value = (field: FitnessField) => readNumber(fields[field], "orZero");
  if (!(value("move") > 0)) return { ok: false, message: "Move (kcal) must be greater than 0." };
  if (!(value("exercise") > 0)) return { ok: false, message: "Exercise (min) must be greater than 0." };
  for (const field of FIELD_ORDER) {
    const parsed = parseTypedNumber(fields[field] === "" ? "0" : fields[field], FITNESS_RANGES[field]);
    if (!parsed.ok) return { ok: false, message: parsed.message };
  }
  return {
    ok: true,
    entry: {
      id,
      name: "Apple Fitness Import",
      caloriesBurned: value("move"),
      duration: value("exercise"),
      description: `Stand: ${value("stand")}h, Steps: ${value("steps")}`,
      type: "Fitness Data",
    },
  };
}
