import type { Goals, Profile } from "../../core/records/profile";
import { roundTo } from "../../core/numbers/roundTo";
import { readNumber } from "../../core/numbers/readNumber";

export type BodyProfile = Pick<Profile, "age" | "weight" | "height" | "gender" | "activityLevel" | "weightGoal" | "bodyFat" | "workoutTypes">;

// A figure of 0 counts as not set, like a missing one.
const setFigure = (value: number | undefined) => (value === undefined || value === 0 ? undefined : value);

// Lean mass only counts when the body-fat figure is plausible.
function leanMass(profile: BodyProfile, weight: number): number | null {
  const bodyFat = profile.bodyFat;
  return bodyFat !== undefined && bodyFat > 5 && bodyFat < 60 ? weight * (1 - bodyFat / 100) : null;
}

// Maintenance calories adjusted for the weight goal; undefined while weight, height,
// age or the activity level is not set, so no made-up target is shown or counted.
export function dailyCalorieTarget(profile: BodyProfile): number | undefined {
  const weight = setFigure(profile.weight);
  const height = setFigure(profile.height);
  const age = setFigure(profile.age);
  const activity = readNumber(profile.activityLevel, "orUndefined");
  if (weight === undefined || height === undefined || age === undefined || activity === undefined) return undefined;
  const lean = leanMass(profile, weight);
  const basal =
    lean !== null
      ? 370 + 21.6 * lean
      : 10 * weight + 6.25 * height - 5 * age + (profile.gender === "male" ? 5 : -161);
  const adjustment = profile.weightGoal === "lose" ? -500 : profile.weightGoal === "gain" ? 300 : 0;
  return Math.round(basal * activity + adjustment);
}

export interface BmiInfo {
  bmi: number;
  category: string;
  color?: string;
}

const BMI_CATEGORIES: ReadonlyArray<{ below: number; category: string; color: string }> = [
  { below: 18.5, category: "Underweight", color: "#60A5FA" },
  { below: 25, category: "Normal", color: "#4ADE80" },
  { below: 30, category: "Overweight", color: "#FACC15" },
  { below: Infinity, category: "Obesity", color: "#F87171" },
];

export function bmiInfo(profile: Pick<BodyProfile, "weight" | "height">): BmiInfo {
  const weight = setFigure(profile.weight);
  const height = setFigure(profile.height);
  if (weight === undefined || height === undefined) return { bmi: 0, category: "N/A" };
  const bmi = roundTo(weight / (height / 100) ** 2, 1);
  const { category, color } = BMI_CATEGORIES.find((band) => bmi < band.below)!;
  return { bmi, category, color };
}

export interface Macros {
  protein: number;
  carbs: number;
  fat: number;
}

export function recommendMacros(profile: BodyProfile, calories: number | undefined): Macros {
  const weight = setFigure(profile.weight);
  const target = setFigure(calories);
  if (weight === undefined || target === undefined) return { protein: 0, carbs: 0, fat: 0 };
  const lean = leanMass(profile, weight);
  const changing = profile.weightGoal === "lose" || profile.weightGoal === "gain";
  const strength = profile.workoutTypes?.includes("strength_training") === true;
  let protein: number;
  let fat: number;
  if (changing) {
    protein = strength ? (lean !== null ? 2.5 * lean : 2.2 * weight) : lean !== null ? 2.2 * lean : 2.0 * weight;
    fat = (0.25 * target) / 9;
  } else {
    protein = 1.6 * weight;
    fat = (0.3 * target) / 9;
  }
  const carbs = (target - 4 * protein - 9 * fat) / 4;
  return { protein: Math.round(protein), carbs: Math.round(carbs), fat: Math.round(fat) };
}

// Robinson's formula.
export function idealWeightRange(profile: Pick<BodyProfile, "height" | "gender">): { range: string } {
  const height = profile.height;
  if (height === undefined || !(height > 0) || !profile.gender) return { range: "N/A" };
  const inches = height / 2.54;
  const excess = inches > 60 ? inches - 60 : 0;
  const base = profile.gender === "male" ? 52 + 1.9 * excess : 49 + 1.7 * excess;
  if (base <= 0) return { range: "N/A" };
  const oneDecimal = (n: number) => roundTo(n, 1).toFixed(1);
  return { range: `${oneDecimal(0.9 * base)} - ${oneDecimal(1.1 * base)} kg` };
}

export type RecommendedGoals = Required<Pick<Goals, "calories" | "protein" | "carbs" | "fat">>;

// The goals the profile calls for; none while the calorie target cannot be computed.
export function recommendedGoals(profile: BodyProfile): RecommendedGoals | undefined {
  const calories = dailyCalorieTarget(profile);
  if (calories === undefined || !(calories > 0)) return undefined;
  return { calories, ...recommendMacros(profile, calories) };
}

// At first start the calorie goal follows the profile, until the user has made it their own.
export function starterGoals(goals: Goals, profile: Profile): Goals {
  const target = dailyCalorieTarget(profile);
  if (goals.calories === 2500 && target !== undefined && target > 0 && profile.name === "User") {
    return { ...goals, calories: target };
  }
  return goals;
}

// A dash stands in for a figure that is not set or came out as not-a-number.
export function formatFigure(value: number | undefined, decimals = 0): string {
  return value !== undefined && Number.isFinite(value) ? value.toFixed(decimals) : "—";
}
