import { describe, expect, it } from "vitest";
import type { Recipe } from "../../core/records/recipes";
import { allergenTagOf, filterRecipes, suitsProfile, type RecipeFilter } from "./recipeFilter";

describe("allergenTagOf", () => {
  it.each<[string, string | undefined]>([
    ["Peanuts", "nuts"],
    ["Tree Nuts", "nuts"],
    ["Shellfish", "shellfish"],
    ["Soy", "soy"],
    ["Dairy", "dairy"],
    ["Milk", "dairy"],
    ["Gluten", "gluten"],
    ["Eggs", "eggs"],
    ["egg", "eggs"],
    ["SOY LECITHIN", "soy"],
    // The first rule that matches wins: one allergy gives one tag.
    ["peanut milk", "nuts"],
    ["soy milk", "soy"],
    ["milk and eggs", "dairy"],
    ["gluten-free eggs", "gluten"],
    // "nut" alone is neither a peanut nor a tree nut.
    ["Nutmeg", undefined],
    ["Sesame", undefined],
    ["", undefined],
  ])("%j gives %j", (allergy, tag) => {
    expect(allergenTagOf(allergy)).toBe(tag);
  });
});

const recipe = (id: string, tags: string[], rating?: number): Recipe => ({ id, name: id, calories: 100, tags, rating });

const RECIPES: Recipe[] = [
  recipe("vegan-bowl", ["vegan", "high-protein"], 5),
  recipe("vegan-salad", ["vegan"], 2),
  recipe("veggie-cheese", ["vegetarian", "dairy"], 4),
  recipe("protein-shake", ["high-protein", "dairy"]),
  recipe("peanut-noodles", ["vegan", "nuts", "high-protein"], 3),
  { id: "untagged", name: "untagged", calories: 100 },
];

const NO_FILTER: RecipeFilter = { tags: [], minRating: 0, suitableOnly: false, profile: {} };
const VEGETARIAN_MILK = { dietaryRestrictions: ["vegetarian"], allergies: ["Milk"] };

describe("filterRecipes", () => {
  it.each<[string, Partial<RecipeFilter>, string[]]>([
    ["no filter: every recipe in stored order", {}, ["vegan-bowl", "vegan-salad", "veggie-cheese", "protein-shake", "peanut-noodles", "untagged"]],
    ["vegan and high-protein: only recipes with both", { tags: ["vegan", "high-protein"] }, ["vegan-bowl", "peanut-noodles"]],
    ["a tag no recipe has", { tags: ["pescetarian"] }, []],
    ["min rating 3: unrated recipes fail", { minRating: 3 }, ["vegan-bowl", "veggie-cheese", "peanut-noodles"]],
    ["min rating 5", { minRating: 5 }, ["vegan-bowl"]],
    ["suitable for a vegetarian: vegan recipes count", { suitableOnly: true, profile: { dietaryRestrictions: ["vegetarian"] } }, ["vegan-bowl", "vegan-salad", "veggie-cheese", "peanut-noodles"]],
    ["suitable for a vegan: vegetarian recipes do not count", { suitableOnly: true, profile: { dietaryRestrictions: ["vegan"] } }, ["vegan-bowl", "vegan-salad", "peanut-noodles"]],
    ["allergy Milk hides every dairy recipe", { suitableOnly: true, profile: { allergies: ["Milk"] } }, ["vegan-bowl", "vegan-salad", "peanut-noodles", "untagged"]],
    ["allergy Peanuts hides nut recipes", { suitableOnly: true, profile: { allergies: ["Peanuts"] } }, ["vegan-bowl", "vegan-salad", "veggie-cheese", "protein-shake", "untagged"]],
    ["every need must be met", { suitableOnly: true, profile: { dietaryRestrictions: ["vegetarian", "gluten-free"] } }, []],
    ["the profile is ignored while the switch is off", { profile: VEGETARIAN_MILK }, ["vegan-bowl", "vegan-salad", "veggie-cheese", "protein-shake", "peanut-noodles", "untagged"]],
    ["combined: tag, rating and profile", { tags: ["high-protein"], minRating: 4, suitableOnly: true, profile: VEGETARIAN_MILK }, ["vegan-bowl"]],
    ["combined: the profile removes what the tag keeps", { tags: ["high-protein"], suitableOnly: true, profile: { ...VEGETARIAN_MILK, allergies: ["Milk", "Tree nuts"] } }, ["vegan-bowl"]],
  ])("%s", (_case, filter, expected) => {
    expect(filterRecipes(RECIPES, { ...NO_FILTER, ...filter }).map((shown) => shown.id)).toEqual(expected);
  });

  it("an allergy without a matching rule hides nothing", () => {
    expect(suitsProfile({ tags: ["nuts", "dairy"] }, { allergies: ["Sesame", "Nutmeg"] })).toBe(true);
  });
});
