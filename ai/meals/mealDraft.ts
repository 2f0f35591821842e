import { newEntryId } from "../../core/dayLog/logData";
import type { MealEntry } from "../../core/records/foodLog";
import { escapeHtml } from "../../core/store/escapeHtml";
import { parseJsonReply, parseLabelledNutrition } from "../client/replyParsers";
import { figuresOf, numbersOf, roundedFiguresOf, type DraftFigures } from "./draftFigures";

// An estimate under review before it goes to the food log.
export interface MealDraft extends DraftFigures {
  name: string;
}

export const FORMAT_MESSAGE = "AI response was not in the expected format. Please try rephrasing.";

const NAME_LENGTH = 30;

// "{first 30 characters}[...] (AI Est.)", from the description or, without one, the photo.
export function restaurantMealName(description: string): string {
  const base = description.trim() === "" ? "Meal from Image" : description;
  const shortened = base.length > NAME_LENGTH ? `${base.slice(0, NAME_LENGTH)}...` : base;
  return `${shortened} (AI Est.)`;
}

// Whole numbers (halves up); null when the reply has no calories figure.
export function restaurantDraft(reply: string, description: string): MealDraft | null {
  const nutrition = parseLabelledNutrition(reply);
  if (!nutrition) return null;
  return {
    name: restaurantMealName(description),
    ...roundedFiguresOf(nutrition),
  };
}

// The JSON object as sent, unrounded; null unless it parses and has non-zero calories.
export function smartAddDraft(reply: string): MealDraft | null {
  let value: unknown;
  try {
    value = parseJsonReply(reply);
  } catch {
    return null;
  }
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const object = value as Record<string, unknown>;
  const figures = figuresOf({ calories: object.calories, protein: object.protein, carbs: object.carbs, fat: object.fat });
  if (Number(figures.calories) === 0) return null;
  const name = object.name === undefined || object.name === null || object.name === "" ? "AI Estimated Meal" : String(object.name);
  return { name, ...figures };
}

export type MealSource = "AI Restaurant" | "AI Smart Add";

// The entry handed to the food log: escaped name, numeric figures, a fresh id.
export function mealFromDraft(
  draft: MealDraft,
  mealType: string,
  source: MealSource,
  extra: { restaurant?: string } = {},
  makeId: () => number = newEntryId,
): MealEntry {
  return {
    id: makeId(),
    name: String(escapeHtml(draft.name)),
    ...numbersOf(draft),
    mealType,
    source,
    ...extra,
  };
}
