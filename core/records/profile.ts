import {
  objectReader,
  optionalBoolean,
  optionalNumber,
  optionalText,
  optionalTextList,
  optionalTextOrNull,
  textOr,
  withFields,
  type RecordSpec,
} from "./recordSpec";

// The body profile. Forms store figures as typed; they are read as numbers here, and a
// field that is missing, empty or unreadable is left out ("not set").
export interface Profile {
  // Stored HTML-escaped.
  name: string;
  age?: number;
  // Kilograms and centimetres, whatever the unit preference shows.
  weight?: number;
  height?: number;
  gender?: string;
  // The multiplier as text, one of the values of the activity-level table ("1.55").
  activityLevel?: string;
  weightGoal?: string;
  goalWeight?: number;
  bodyFat?: number;
  // "picture:<sha-256>" (older stores: a data URL).
  profilePicture?: string | null;
  // The fields below exist once the first-run setup has been saved.
  hasCompletedOnboarding?: boolean;
  birthDate?: string;
  fitnessLevel?: string;
  workoutDays?: number;
  workoutTypes?: string[];
  dietaryRestrictions?: string[];
  allergies?: string[];
  sleepHours?: number;
  stressLevel?: string;
  healthConditions?: string[];
  // The setup and other versions may write fields of their own.
  [field: string]: unknown;
}

// Daily targets; a missing or unreadable one is not set.
export interface Goals {
  calories?: number;
  protein?: number;
  carbs?: number;
  fat?: number;
  sugar?: number;
  fiber?: number;
  // Milligrams.
  sodium?: number;
  // Glasses.
  water?: number;
}

const defaultProfile = (): Profile => ({
  name: "User",
  age: 30,
  weight: 75,
  height: 180,
  gender: "male",
  activityLevel: "1.55",
  weightGoal: "maintain",
  goalWeight: 70,
  bodyFat: 15,
  profilePicture: null,
});

const defaultGoals = (): Goals => ({ calories: 2500, protein: 150, carbs: 300, fat: 80, sugar: 30, fiber: 25, sodium: 2300, water: 8 });

// A multiplier written as a number reads as the text the activity table uses.
const activityLevelOf = (value: unknown) =>
  typeof value === "number" && Number.isFinite(value) ? String(value) : optionalText(value);

export const profileRecord: RecordSpec<Profile> = {
  defaultValue: defaultProfile,
  read: objectReader(defaultProfile, (stored) =>
    withFields(stored, {
      name: textOr(stored.name, ""),
      age: optionalNumber(stored.age),
      weight: optionalNumber(stored.weight),
      height: optionalNumber(stored.height),
      gender: optionalText(stored.gender),
      activityLevel: activityLevelOf(stored.activityLevel),
      weightGoal: optionalText(stored.weightGoal),
      goalWeight: optionalNumber(stored.goalWeight),
      bodyFat: optionalNumber(stored.bodyFat),
      profilePicture: optionalTextOrNull(stored.profilePicture),
      hasCompletedOnboarding: optionalBoolean(stored.hasCompletedOnboarding),
      birthDate: optionalText(stored.birthDate),
      fitnessLevel: optionalText(stored.fitnessLevel),
      workoutDays: optionalNumber(stored.workoutDays),
      workoutTypes: optionalTextList(stored.workoutTypes),
      dietaryRestrictions: optionalTextList(stored.dietaryRestrictions),
      allergies: optionalTextList(stored.allergies),
      sleepHours: optionalNumber(stored.sleepHours),
      stressLevel: optionalText(stored.stressLevel),
      healthConditions: optionalTextList(stored.healthConditions),
    }),
  ),
};

export const goalsRecord: RecordSpec<Goals> = {
  defaultValue: defaultGoals,
  read: objectReader(defaultGoals, (stored) =>
    withFields(stored, {
      calories: optionalNumber(stored.calories),
      protein: optionalNumber(stored.protein),
      carbs: optionalNumber(stored.carbs),
      fat: optionalNumber(stored.fat),
      sugar: optionalNumber(stored.sugar),
      fiber: optionalNumber(stored.fiber),
      sodium: optionalNumber(stored.sodium),
      water: optionalNumber(stored.water),
    }),
  ),
};
