// Pure changes of the recipe list; recipeOperations applies them to the stored record.
import type { Recipe } from "../../core/records/recipes";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import type { MealEntry } from "../../core/records/foodLog";

// "custom-{ms}"; a millisecond already taken (two saves at once, a restored backup)
// moves on to the next free one, so edits and deletes by id touch one recipe only.
export function newRecipeId(recipes: readonly Recipe[], nowMs: number): string {
  const taken = new Set(recipes.map((recipe) => recipe.id));
  let ms = nowMs;
  while (taken.has(`custom-${ms}`)) ms += 1;
  return `custom-${ms}`;
}

export function recipesWithAdded(recipes: readonly Recipe[], fields: Omit<Recipe, "id">, nowMs: number): Recipe[] {
  return [...recipes, { ...fields, id: newRecipeId(recipes, nowMs) }];
}

// Fields the form does not show (the rating, anything another version wrote) stay. A
// recipe deleted meanwhile is added again rather than losing what was typed.
export function recipesWithChanged(recipes: readonly Recipe[], id: string, fields: Omit<Recipe, "id">): Recipe[] {
  if (!recipes.some((recipe) => recipe.id === id)) return [...recipes, { ...fields, id }];
  return recipes.map((recipe) => (recipe.id === id ? { ...recipe, ...fields, id } : recipe));
}

export function recipesWithout(recipes: readonly Recipe[], id: string): Recipe[] {
  return recipes.filter((recipe) => recipe.id !== id);
}

// Clicking the star already chosen takes the rating (or the minimum) back to 0.
export const toggledRating = (current: number | undefined, clicked: number) => ((current ?? 0) === clicked ? 0 : clicked);

export function recipesWithRating(recipes: readonly Recipe[], id: string, clicked: number): Recipe[] {
  return recipes.map((recipe) => (recipe.id === id ? { ...recipe, rating: toggledRating(recipe.rating, clicked) } : recipe));
}

// A whole serving of an Open Foods dish as a snack of the day, with an id of its own.
export function openFoodsEntry(item: CatalogueItem, id: number): MealEntry {
  return { ...item, protein: item.protein ?? 0, carbs: item.carbs ?? 0, fat: item.fat ?? 0, id, mealType: "Snacks" };
}
