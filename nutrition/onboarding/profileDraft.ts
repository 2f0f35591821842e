import { unescapeHtml } from "../../core/notifications/unescapeHtml";
import { escapeHtml } from "../../core/store/escapeHtml";
import type { NumberOrText, Profile } from "../../core/store/recordTypes";
import { listOf } from "../profilePages/personalInfo";

// Every profile field the wizard edits; all of them are written back on save.
export interface ProfileDraft {
  name: string;
  birthDate: string;
  height: NumberOrText;
  weight: NumberOrText;
  goalWeight: NumberOrText;
  bodyFat: NumberOrText;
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

const isEmpty = (value: unknown) => value === undefined || value === null || value === "";

const textOr = (value: unknown, fallback: string): string => (isEmpty(value) ? fallback : String(value));

const figureOr = (value: unknown, fallback: NumberOrText): NumberOrText =>
  isEmpty(value) ? fallback : typeof value === "number" ? value : String(value);

// Sliders need a number; text that is not one falls back like a missing value.
function numberOr(value: unknown, fallback: number): number {
  const number = isEmpty(value) ? Number.NaN : Number(value);
  return Number.isFinite(number) ? number : fallback;
}

export function profileDraftOf(profile: Profile): ProfileDraft {
  const workoutDays = numberOr(profile.workoutDays, 3);
  return {
    // Stored escaped; edited as typed so a re-save does not escape it twice.
    name: unescapeHtml(textOr(profile.name, "")),
    birthDate: textOr(profile.birthDate, ""),
    height: figureOr(profile.height, ""),
    weight: figureOr(profile.weight, ""),
    goalWeight: figureOr(profile.goalWeight, ""),
    bodyFat: figureOr(profile.bodyFat, ""),
    gender: textOr(profile.gender, "male"),
    activityLevel: textOr(profile.activityLevel, "1.2"),
    fitnessLevel: textOr(profile.fitnessLevel, "beginner"),
    workoutDays: workoutDays === 0 ? 3 : workoutDays,
    workoutTypes: listOf(profile.workoutTypes),
    dietaryRestrictions: listOf(profile.dietaryRestrictions),
    allergies: listOf(profile.allergies),
    healthConditions: listOf(profile.healthConditions),
    weightGoal: textOr(profile.weightGoal, "maintain"),
    sleepHours: numberOr(profile.sleepHours, 8),
    stressLevel: textOr(profile.stressLevel, "low"),
  };
}

// Only the years count: born on 31 December, one is a year older on 1 January.
export function ageFromBirthDate(birthDate: string, today: Date): number | null {
  const year = /^\d+/.exec(birthDate);
  return year ? today.getFullYear() - Number(year[0]) : null;
}

export function savedProfile(stored: Profile, draft: ProfileDraft, today: Date): Profile {
  return {
    ...stored,
    ...draft,
    name: escapeHtml(draft.name),
    age: ageFromBirthDate(draft.birthDate, today) ?? stored.age,
    hasCompletedOnboarding: true,
  };
}
