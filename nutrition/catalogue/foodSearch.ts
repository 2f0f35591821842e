
import { readNumber } from "../../core/numbers/readNumber";
import { builtInFoods } from "./builtInFoods";
import type { CatalogueItem } from "./catalogueItem";
import { openFoodsCatalogue } from "./openFoodsCatalogue";

// Recipes are user records: anything without a text name is not offered.
function recipeItems(customMeals: unknown): CatalogueItem[] {
  if (!Array.isArray(customMeals)) return [];
  return customMeals.filter(
    (meal): meal is CatalogueItem => typeof meal === "object" && meal !== null && typeof (meal as { name?: unknown }).name === "string",
  );
}

// Recipes first, then built-in foods, then Open Foods dishes, each in its own order.
// The text is matched as typed (not trimmed), ignoring case.
export function searchFoods(text: string, customMeals: unknown): CatalogueItem[] {
  const needle = text.toLowerCase();
  const matches = (item: CatalogueItem) => item.name.toLowerCase().includes(needle);
  return [...recipeItems(customMeals).filter(matches), ...builtInFoods.filter(matches), ...openFoodsCatalogue.filter(matches)];
}

// The grams its nutrients refer to, when the item states them.
export function servingGrams(item: CatalogueItem): number | undefined {
  const grams = readNumber(item.serving_grams, "orNaN");
  return grams > 0 ? grams : undefined;
}

// Remembered amounts are keyed by id; a recipe stored without one falls back to its name.
export function itemKey(item: CatalogueItem): string {
  return item.id === undefined || item.id === null ? `name:${item.name}` : String(item.id);
}
