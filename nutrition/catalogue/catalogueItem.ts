// Anything the food search can offer: a built-in food, an Open Foods dish or a recipe.
// Nutrients are per serving of `serving_grams` grams, or per 100 g without it.
export interface CatalogueItem {
  id: string;
  name: string;
  calories: number;
  protein?: number;
  carbs?: number;
  fat?: number;
  sugar?: number;
  fiber?: number;
  sodium?: number;
  cost?: number;
  serving_grams?: number;
  source?: string;
}

export interface BuiltInFood extends CatalogueItem {
  // Descriptive only; no operation reads them.
  ean: string;
  serving_unit: string;
}
