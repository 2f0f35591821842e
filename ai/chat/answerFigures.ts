import type { MealEntry } from "../../core/records/foodLog";
import type { Recipe } from "../../core/records/recipes";
import { parseLabelledNutrition } from "../client/replyParsers";

export const DEFAULT_ANSWER_NAME = "AI Logged Food";

export interface AnswerFigures {
  name: string;
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
}

// The first line names the dish (mark-up removed); the figures are taken as written.
// Without a calories figure the answer holds nothing to log.
export function readAnswerFigures(answer: string): AnswerFigures | null {
  const figures = parseLabelledNutrition(answer);
  if (!figures) return null;
  const name = answer.split("\n")[0].replace(/[*_]/g, "").trim() || DEFAULT_ANSWER_NAME;
  return { name, calories: figures.calories, protein: figures.protein, carbs: figures.carbs, fat: figures.fat };
}

export function snackFromAnswer(answer: string, now: number): MealEntry | null {
  const figures = readAnswerFigures(answer);
  return figures && { id: now, ...figures, mealType: "Snacks" };
}

// An answer without a dish name of its own is not worth keeping as a recipe.
export function recipeFromAnswer(answer: string, now: number): Recipe | null {
  const figures = readAnswerFigures(answer);
  if (!figures || figures.name === DEFAULT_ANSWER_NAME) return null;
  return { id: `custom-${now}`, ...figures };
}
