import { escapeHtml } from "../../core/store/escapeHtml";
import type { AiOutcome } from "../client/aiRequests";
import { parseLabelledNutrition } from "../client/replyParsers";
import { numbersOf, roundedFiguresOf, toNumber, type DraftFigures } from "./draftFigures";
import { FORMAT_MESSAGE } from "./mealDraft";

export interface RecipeDraft extends DraftFigures {
  name: string;
  cost: string;
}

// What the recipes page saves (it adds the id).
export interface AiRecipe {
  name: string;
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  cost: number;
  tags: string[];
}

export const DIET_TAGS = ["vegetarian", "vegan", "gluten-free", "dairy-free", "pescetarian", "low-carb", "high-protein"] as const;
export const ALLERGEN_TAGS = ["nuts", "soy", "shellfish", "eggs", "dairy", "gluten"] as const;

// The first line names the recipe (asterisks of bold markup removed); figures rounded,
// the cost kept as sent. Null when the reply has no calories figure.
export function recipeDraft(reply: string): RecipeDraft | null {
  const nutrition = parseLabelledNutrition(reply);
  if (!nutrition) return null;
  const lineBreak = reply.indexOf("\n");
  const name = lineBreak === -1 ? "AI Generated Recipe" : reply.slice(0, lineBreak).replace(/\*/g, "").trim();
  return {
    name,
    ...roundedFiguresOf(nutrition),
    cost: String(nutrition.cost),
  };
}

export function recipeFromDraft(draft: RecipeDraft, tags: readonly string[]): AiRecipe {
  return {
    name: String(escapeHtml(draft.name)),
    ...numbersOf(draft),
    cost: toNumber(draft.cost),
    tags: [...tags],
  };
}


export type RecipeReading = { kind: "draft"; draft: RecipeDraft } | { kind: "failed"; message: string };

// The recipe dialog speaks the plain request itself, so it words its own failures.
export function readRecipeOutcome(outcome: AiOutcome): RecipeReading {
  if (outcome.kind === "refused") return { kind: "failed", message: outcome.message || "Failed to get estimate from AI." };
  if (outcome.kind === "empty") return { kind: "failed", message: "Received an empty response from the AI." };
  const draft = recipeDraft(outcome.text);
  return draft ? { kind: "draft", draft } : { kind: "failed", message: FORMAT_MESSAGE };
}

// A transport failure: its own text when it has one.
export function recipeRequestFailure(error: unknown): string {
  return error instanceof Error && error.message ? error.message : "Failed to get estimate from AI.";
}
