import type { Recipe } from "../../core/records/recipes";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { searchFoods } from "../catalogue/foodSearch";

// What the food log's search finds, less the Open Foods dishes: those are for the food
// log only.
export function searchPlannable(text: string, recipes: readonly Recipe[]): CatalogueItem[] {
  return searchFoods(text, recipes, { withOpenFoods: false });
}
