import type { Recipe } from "../../core/records/recipes";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { builtInFoods } from "../catalogue/builtInFoods";
import type { CatalogueItem } from "../catalogue/catalogueItem";

// A recipe without calories counts them as 0, as every reader of recipes does.
const recipeItem = (recipe: Recipe): CatalogueItem => ({ ...recipe, calories: recipe.calories ?? 0 });

// Recipes, then built-in foods, each in its own order, whose name holds the text
// ignoring case. Names are matched as shown (recipe names are stored escaped). The
// Open Foods dishes are for the food log only.
export function searchPlannable(text: string, recipes: readonly Recipe[]): CatalogueItem[] {
  const needle = text.toLowerCase();
  const matches = (item: CatalogueItem) => unescapeHtml(item.name).toLowerCase().includes(needle);
  return [...recipes.map(recipeItem).filter(matches), ...builtInFoods.filter(matches)];
}
