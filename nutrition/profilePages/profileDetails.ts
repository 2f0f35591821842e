import { readNumber } from "../../core/numbers/readNumber";
import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import { bodyUnits } from "../../core/numbers/units";
import type { Goals, Profile } from "../../core/records/profile";
import { withFields } from "../../core/records/recordSpec";
import type { BodyProfile } from "../metrics/bodyMetrics";
import { AGE_RANGE, BODY_FAT_RANGE, bodyRanges } from "../metrics/bodyRanges";

export const detailFigures = ["age", "weight", "height", "bodyFat", "goalWeight"] as const;
export type DetailFigure = (typeof detailFigures)[number];

// The body data as the page edits it: figures exactly as typed, choices as their values.
export interface ProfileDetailsDraft extends Record<DetailFigure, string> {
  gender: string;
  activityLevel: string;
  weightGoal: string;
}

const textOf = (value: number | string | undefined | null) => (value === undefined || value === null ? "" : String(value));

export function detailsDraftOf(profile: Profile): ProfileDetailsDraft {
  return {
    age: textOf(profile.age),
    weight: textOf(profile.weight),
    height: textOf(profile.height),
    bodyFat: textOf(profile.bodyFat),
    goalWeight: textOf(profile.goalWeight),
    gender: textOf(profile.gender),
    activityLevel: textOf(profile.activityLevel),
    weightGoal: textOf(profile.weightGoal),
  };
}

// The page always shows kilograms and centimetres. The weight stays required: every figure of the page hangs on it.
const { height, weight } = bodyRanges(bodyUnits("metric"));
export const detailRanges: Record<DetailFigure, NumberRange> = {
  age: { ...AGE_RANGE, allowEmpty: true },
  weight,
  height: { ...height, allowEmpty: true },
  bodyFat: { ...BODY_FAT_RANGE, allowEmpty: true },
  goalWeight: { ...weight, label: "a goal weight in kg", allowEmpty: true },
};

const isRefused = (text: string, range: NumberRange) => refusalOf(parseTypedNumber(text, range), range) !== undefined;

export function hasRefusedDetail(draft: ProfileDetailsDraft): boolean {
  return detailFigures.some((figure) => isRefused(draft[figure], detailRanges[figure]));
}

const figureOf = (text: string) => readNumber(text, "orUndefined");
const choiceOf = (text: string) => (text === "" ? undefined : text);

export type DetailsProfile = BodyProfile & Pick<Profile, "goalWeight">;

// The edited fields read back: figures by the one number reader, an empty choice as not set.
function detailsOf(draft: ProfileDetailsDraft): Omit<DetailsProfile, "workoutTypes"> {
  return {
    age: figureOf(draft.age),
    weight: figureOf(draft.weight),
    height: figureOf(draft.height),
    bodyFat: figureOf(draft.bodyFat),
    goalWeight: figureOf(draft.goalWeight),
    gender: choiceOf(draft.gender),
    activityLevel: choiceOf(draft.activityLevel),
    weightGoal: choiceOf(draft.weightGoal),
  };
}

// The figures the cards compute from while the details are being edited.
export function profileOfDraft(draft: ProfileDetailsDraft, workoutTypes: Profile["workoutTypes"]): DetailsProfile {
  return { ...detailsOf(draft), workoutTypes };
}

// The stored profile with the edited body data laid over it: figures as numbers, an
// emptied one left out; name, picture and the setup's answers stay.
export function profileWithDetails(profile: Profile, draft: ProfileDetailsDraft): Profile {
  return withFields(profile, { ...detailsOf(draft), name: profile.name });
}

export const macroFields = ["protein", "carbs", "fat"] as const;
export type MacroField = (typeof macroFields)[number];
export type MacroDraft = Record<MacroField, string>;

export const MACRO_RANGE: NumberRange = { min: 0, max: 1_000, label: "grams" };

export function macroDraftOf(goals: Goals): MacroDraft {
  return { protein: textOf(goals.protein), carbs: textOf(goals.carbs), fat: textOf(goals.fat) };
}

// The typed macro goals in grams, or null while any field is empty or refused.
export function typedMacros(draft: MacroDraft): Record<MacroField, number> | null {
  const macros: Partial<Record<MacroField, number>> = {};
  for (const field of macroFields) {
    const parsed = parseTypedNumber(draft[field], MACRO_RANGE);
    if (!parsed.ok) return null;
    macros[field] = parsed.value;
  }
  return macros as Record<MacroField, number>;
}
