import { readNumber } from "../../core/numbers/readNumber";
import { bodyUnits, shownText, storedFigure, type BodyUnits } from "../../core/numbers/units";
import { unescapeHtml } from "../../core/store/escapeHtml";
import type { Profile } from "../../core/records/profile";
import { withFields } from "../../core/records/recordSpec";
import { escapeHtml } from "../../core/store/escapeHtml";

// Every profile field the wizard edits; all of them are written back on save.
export interface ProfileDraft {
  name: string;
  birthDate: string;
  // Figures as typed, in the shown units; an empty one is "not set".
  height: string;
  weight: string;
  goalWeight: string;
  bodyFat: string;
  gender: string;
  activityLevel: string;
  fitnessLevel: string;
  workoutDays: number;
  workoutTypes: string[];
  dietaryRestrictions: string[];
  allergies: string[];
  healthConditions: string[];
  weightGoal: string;
  sleepHours: number;
  stressLevel: string;
}

export type ListField = "workoutTypes" | "dietaryRestrictions" | "allergies" | "healthConditions";

const METRIC = bodyUnits("metric");

// An empty choice falls back like a missing one.
const choiceOr = (value: string | undefined, fallback: string) => (value === undefined || value === "" ? fallback : value);

export function profileDraftOf(profile: Profile, units: BodyUnits = METRIC): ProfileDraft {
  return {
    // Stored escaped; edited as typed so a re-save does not escape it twice.
    name: unescapeHtml(profile.name),
    birthDate: profile.birthDate ?? "",
    height: shownText(profile.height, units.length),
    weight: shownText(profile.weight, units.weight),
    goalWeight: shownText(profile.goalWeight, units.weight),
    bodyFat: profile.bodyFat === undefined ? "" : String(profile.bodyFat),
    gender: choiceOr(profile.gender, "male"),
    activityLevel: choiceOr(profile.activityLevel, "1.2"),
    fitnessLevel: choiceOr(profile.fitnessLevel, "beginner"),
    // The slider starts at 3 rather than at none.
    workoutDays: profile.workoutDays || 3,
    workoutTypes: profile.workoutTypes ?? [],
    dietaryRestrictions: profile.dietaryRestrictions ?? [],
    allergies: profile.allergies ?? [],
    healthConditions: profile.healthConditions ?? [],
    weightGoal: choiceOr(profile.weightGoal, "maintain"),
    sleepHours: profile.sleepHours ?? 8,
    stressLevel: choiceOr(profile.stressLevel, "low"),
  };
}

// Only the years count: born on 31 December, one is a year older on 1 January.
export function ageFromBirthDate(birthDate: string, today: Date): number | null {
  const year = /^\d+/.exec(birthDate);
  return year ? today.getFullYear() - Number(year[0]) : null;
}

// The draft laid over the stored profile: figures as metric numbers, an emptied one left out.
export function savedProfile(stored: Profile, draft: ProfileDraft, today: Date, units: BodyUnits = METRIC): Profile {
  return withFields(stored, {
    ...draft,
    name: escapeHtml(draft.name),
    height: storedFigure(draft.height, units.length),
    weight: storedFigure(draft.weight, units.weight),
    goalWeight: storedFigure(draft.goalWeight, units.weight),
    bodyFat: readNumber(draft.bodyFat, "orUndefined"),
    age: ageFromBirthDate(draft.birthDate, today) ?? stored.age,
    hasCompletedOnboarding: true,
  });
}
