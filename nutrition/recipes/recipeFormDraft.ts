// The recipe form edits texts as typed; they become a recipe only on "Save Recipe".
import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import type { Recipe } from "../../core/records/recipes";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";

export type FigureKey = "calories" | "protein" | "carbs" | "fat" | "cost";

export interface RecipeFormDraft extends Record<FigureKey, string> {
  // As typed: unescaped.
  name: string;
  tags: string[];
  // A picture reference, or empty.
  imageUrl: string;
}

// What the form decides; id and rating are the operations' business.
export type RecipeFields = Required<Pick<Recipe, "name" | "calories" | "protein" | "carbs" | "fat" | "cost" | "tags" | "imageUrl">>;

const GRAMS: NumberRange = { min: 0, max: 1_000, label: "grams", allowEmpty: true };

// An empty field counts as 0; anything typed must be a figure in range.
export const RECIPE_FIGURES: ReadonlyArray<{ key: FigureKey; label: string; range: NumberRange }> = [
  { key: "calories", label: "Calories", range: { min: 0, max: 10_000, label: "kcal", allowEmpty: true } },
  { key: "protein", label: "Protein (g)", range: GRAMS },
  { key: "carbs", label: "Carbs (g)", range: GRAMS },
  { key: "fat", label: "Fat (g)", range: GRAMS },
  { key: "cost", label: "Cost (€)", range: { min: 0, max: 10_000, label: "euros", allowEmpty: true } },
];

export const REQUIRED_MESSAGE = "Recipe Name and Calories are required.";
export const INVALID_FIGURES_MESSAGE = "Please enter valid numbers.";

export const emptyRecipeDraft = (): RecipeFormDraft => ({
  name: "", calories: "", protein: "", carbs: "", fat: "", cost: "", tags: [], imageUrl: "",
});

const shown = (figure: number | undefined) => (figure === undefined ? "" : String(figure));

// The stored recipe as the form shows it: the name as typed, so saving again escapes it once.
export function draftOfRecipe(recipe: Recipe): RecipeFormDraft {
  return {
    name: unescapeHtml(recipe.name),
    calories: shown(recipe.calories),
    protein: shown(recipe.protein),
    carbs: shown(recipe.carbs),
    fat: shown(recipe.fat),
    cost: shown(recipe.cost),
    tags: [...(recipe.tags ?? [])],
    imageUrl: recipe.imageUrl ?? "",
  };
}

// The figure in the field: 0 when empty, undefined when refused.
function figureOf(draft: RecipeFormDraft, key: FigureKey, range: NumberRange): number | undefined {
  const parsed = parseTypedNumber(draft[key], range);
  if (parsed.ok) return parsed.value;
  return refusalOf(parsed, range) === undefined ? 0 : undefined;
}

export type RecipeReading = { ok: true; fields: RecipeFields } | { ok: false; message: string };

export function recipeFieldsFromDraft(draft: RecipeFormDraft): RecipeReading {
  const figures: Partial<Record<FigureKey, number>> = {};
  for (const { key, range } of RECIPE_FIGURES) {
    const figure = figureOf(draft, key, range);
    if (figure === undefined) return { ok: false, message: INVALID_FIGURES_MESSAGE };
    figures[key] = figure;
  }
  const name = draft.name.trim();
  const { calories = 0, protein = 0, carbs = 0, fat = 0, cost = 0 } = figures;
  if (name === "" || calories === 0) return { ok: false, message: REQUIRED_MESSAGE };
  return {
    ok: true,
    fields: { name: String(escapeHtml(name)), calories, protein, carbs, fat, cost, tags: [...draft.tags], imageUrl: draft.imageUrl },
  };
}
