import type { MicronutrientKey } from "../../core/records/micronutrients";

// The form the build step hands to the page: plain arrays, small to ship and quick to
// parse as JSON. (The build step reads this module too: it imports nothing at run time.)

export type MacroKey = "calories" | "protein" | "fat" | "carbs" | "sugar" | "fiber" | "sodium";
export type NutrientKey = MacroKey | MicronutrientKey;

// Marks of a food that the ranking reads.
export const BRANDED = 1; // a manufacturer is named
export const SURVEY = 2; // used in the national dietary survey: a commonly eaten form

export type CompactFood = [
  ndb: string,
  group: number, // index into `groups`
  name: string,
  marks: number,
  figures: (number | null)[], // per 100 g in the order of `nutrients`; null = no value
  portions: (number | string)[], // amount, description, grams; repeated
];

export interface CompactCatalogue {
  nutrients: NutrientKey[];
  groups: string[];
  foods: CompactFood[];
}
