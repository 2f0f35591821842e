import type { Recipe } from "../../core/records/recipes";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { builtInFoods } from "./builtInFoods";
import type { CatalogueItem } from "./catalogueItem";
import { openFoodsCatalogue } from "./openFoodsCatalogue";

// A recipe without calories counts them as 0, as every reader of recipes does.
const recipeItem = (recipe: Recipe): CatalogueItem => ({ ...recipe, calories: recipe.calories ?? 0 });

// Recipes first, then built-in foods, then (unless left out) Open Foods dishes, each in
// its own order. The text is matched as typed (not trimmed), ignoring case, against the
// name as the user reads it (recipe names are stored escaped).
export function searchFoods(text: string, recipes: readonly Recipe[], { withOpenFoods = true } = {}): CatalogueItem[] {
  const needle = text.toLowerCase();
  const matches = (item: CatalogueItem) => unescapeHtml(item.name).toLowerCase().includes(needle);
  const found = [...recipes.map(recipeItem).filter(matches), ...builtInFoods.filter(matches)];
  return withOpenFoods ? [...found, ...openFoodsCatalogue.filter(matches)] : found;
}

// The grams its nutrients refer to, when the item states them.
export function servingGrams(item: CatalogueItem): number | undefined {
  return item.serving_grams !== undefined && item.serving_grams > 0 ? item.serving_grams : undefined;
}
