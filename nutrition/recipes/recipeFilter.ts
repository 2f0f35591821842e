// Which of the user's recipes the "My Recipes" tab lists. Plain data in and out, so it
// can be timed and tested without a view.
import type { Recipe } from "../../core/records/recipes";

// Only these two fields of the profile are read.
export interface DietaryProfile {
  dietaryRestrictions?: readonly string[];
  allergies?: readonly string[];
}

export interface RecipeFilter {
  // Every one of these tags must be on the recipe.
  tags: readonly string[];
  // 0 lets every recipe through; above 0 an unrated recipe never passes.
  minRating: number;
  // "Show Suitable Only": the recipe must suit `profile`.
  suitableOnly: boolean;
  profile: DietaryProfile;
}

// First matching rule wins, so an allergy gives at most one tag.
const ALLERGY_RULES: ReadonlyArray<{ words: readonly string[]; tag: string }> = [
  { words: ["peanut", "tree nut"], tag: "nuts" },
  { words: ["shellfish"], tag: "shellfish" },
  { words: ["soy"], tag: "soy" },
  { words: ["dairy", "milk"], tag: "dairy" },
  { words: ["gluten"], tag: "gluten" },
  { words: ["egg"], tag: "eggs" },
];

// The allergen tag a recipe must not carry for this allergy; undefined when none applies.
export function allergenTagOf(allergy: string): string | undefined {
  const lower = allergy.toLowerCase();
  return ALLERGY_RULES.find(({ words }) => words.some((word) => lower.includes(word)))?.tag;
}

export function allergenTagsOf(allergies: readonly string[] = []): Set<string> {
  return new Set(allergies.flatMap((allergy) => allergenTagOf(allergy) ?? []));
}

// A vegan dish is vegetarian too.
function meetsNeed(tags: readonly string[], need: string): boolean {
  return tags.includes(need) || (need === "vegetarian" && tags.includes("vegan"));
}

function suits(tags: readonly string[], needs: readonly string[], avoided: ReadonlySet<string>): boolean {
  return needs.every((need) => meetsNeed(tags, need)) && !tags.some((tag) => avoided.has(tag));
}

export function suitsProfile(recipe: Pick<Recipe, "tags">, profile: DietaryProfile): boolean {
  return suits(recipe.tags ?? [], profile.dietaryRestrictions ?? [], allergenTagsOf(profile.allergies));
}

// In stored order. The profile's allergen tags are worked out once per call.
export function filterRecipes<R extends Pick<Recipe, "tags" | "rating">>(recipes: readonly R[], filter: RecipeFilter): R[] {
  const needs = filter.profile.dietaryRestrictions ?? [];
  const avoided = allergenTagsOf(filter.profile.allergies);
  return recipes.filter((recipe) => {
    const tags = recipe.tags ?? [];
    if (!filter.tags.every((tag) => tags.includes(tag))) return false;
    if (filter.minRating > 0 && (recipe.rating ?? 0) < filter.minRating) return false;
    return !filter.suitableOnly || suits(tags, needs, avoided);
  });
}
