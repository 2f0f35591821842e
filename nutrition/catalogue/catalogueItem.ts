import type { Micronutrients } from "../../core/records/micronutrients";

// A household measure of a food: `amount` units of `description` weigh `grams`
// ("1" "cup, sliced" 110 g).
export interface Portion {
  amount: number;
  description: string;
  grams: number;
}

// Anything the food search can offer: a built-in food, an Open Foods dish, a recipe or
// a reference food. Nutrients are per serving of `serving_grams` grams, or per 100 g
// without it; a figure that is missing has no value (not 0).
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
  // Reference foods only: their food group, household portions and micronutrients.
  group?: string;
  portions?: readonly Portion[];
  micronutrients?: Micronutrients;
}

export interface BuiltInFood extends CatalogueItem {
  // Descriptive only; no operation reads them.
  ean: string;
  serving_unit: string;
}
