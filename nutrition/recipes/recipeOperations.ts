// The only writers of customMeals from the recipes page, and its way into the food log.
import type { AiRecipe } from "../../ai/meals/recipeDraft";
import { newEntryId } from "../../core/dayLog/logData";
import { addMeal } from "../../core/dayLog/mealOperations";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { releaseUnusedPictures } from "../../core/pictures";
import { rootRecord } from "../../core/store/rootRecords";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { recipeFieldsFromDraft, type RecipeFormDraft } from "./recipeFormDraft";
import { openFoodsEntry, recipesWithAdded, recipesWithChanged, recipesWithout, recipesWithRating } from "./recipeTransforms";

// Bytes of a picture go once no record names it any more; a failure only leaves them.
function releasePictures(): void {
  releaseUnusedPictures().catch((error: unknown) => console.error("Failed to release unused pictures:", error));
}

// Refused, with nothing written, while the name is empty, the calories are 0 or a
// figure is not a number in range.
export function createRecipe(draft: RecipeFormDraft, nowMs: number = Date.now()): Outcome {
  const reading = recipeFieldsFromDraft(draft);
  if (!reading.ok) return refused(reading.message);
  rootRecord("customMeals").set((recipes) => recipesWithAdded(recipes, reading.fields, nowMs));
  return succeeded("Recipe created!");
}

export function updateRecipe(id: string, draft: RecipeFormDraft): Outcome {
  const reading = recipeFieldsFromDraft(draft);
  if (!reading.ok) return refused(reading.message);
  const before = rootRecord("customMeals").get().find((recipe) => recipe.id === id)?.imageUrl;
  rootRecord("customMeals").set((recipes) => recipesWithChanged(recipes, id, reading.fields));
  if (before && before !== reading.fields.imageUrl) releasePictures();
  return succeeded("Recipe updated!");
}

// No confirmation: the recipe goes at once.
export function deleteRecipe(id: string): Outcome {
  const hadPicture = rootRecord("customMeals").get().some((recipe) => recipe.id === id && recipe.imageUrl);
  rootRecord("customMeals").set((recipes) => recipesWithout(recipes, id));
  if (hadPicture) releasePictures();
  return succeeded("Recipe deleted!");
}

// Stars toggle silently: clicking the current rating again makes the recipe unrated.
export function rateRecipe(id: string, stars: number): void {
  rootRecord("customMeals").set((recipes) => recipesWithRating(recipes, id, stars));
}

// The AI dialog hands the recipe over with its name already escaped.
export function saveAiRecipe(recipe: AiRecipe, nowMs: number = Date.now()): Outcome {
  rootRecord("customMeals").set((recipes) => recipesWithAdded(recipes, recipe, nowMs));
  return succeeded("AI Recipe saved!");
}

// One whole serving, no weighing, no toast.
export function logOpenFoodsDish(day: string, item: CatalogueItem): void {
  addMeal(day, openFoodsEntry(item, newEntryId()));
}
