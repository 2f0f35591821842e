// Looks shared by the recipes page and its dialogs.
import { ALLERGEN_TAGS } from "../../ai/meals/recipeDraft";

export const fieldClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export const tealButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";

export const purpleButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-purple-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-purple-500";

export const skyButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-sky-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-sky-500";

export const iconButtonClass = "rounded-full p-2 text-gray-400 transition-colors";

const isAllergen = (tag: string) => (ALLERGEN_TAGS as readonly string[]).includes(tag);

// Diet tags teal (#14B8A6), allergen tags red (#EF4444), anything else grey.
export function selectedTagClass(tag: string): string {
  return isAllergen(tag) ? "bg-red-500 text-white" : "bg-teal-500 text-gray-900";
}

export const unselectedTagClass = "bg-gray-700 text-gray-300 hover:bg-gray-600";

// A tag shown on a recipe, not chosen: a lighter chip of the same colour.
export function shownTagClass(tag: string): string {
  return isAllergen(tag) ? "bg-red-500/20 text-red-300" : "bg-teal-500/20 text-teal-300";
}
