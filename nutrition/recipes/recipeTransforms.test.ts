import { describe, expect, it } from "vitest";
import type { Recipe } from "../../core/records/recipes";
import { newRecipeId, openFoodsEntry, recipesWithAdded, recipesWithChanged, recipesWithout, recipesWithRating, toggledRating } from "./recipeTransforms";

const FIELDS = { name: "New", calories: 100, protein: 1, carbs: 2, fat: 3, cost: 0, tags: [], imageUrl: "" };
const soup: Recipe = { id: "custom-10", name: "Soup", calories: 300, rating: 4, tags: ["vegan"], imageUrl: "picture:aa", extra: "kept" } as Recipe;
const salad: Recipe = { id: "custom-20", name: "Salad", calories: 200 };

describe("rating", () => {
  it.each<[number | undefined, number, number]>([
    [undefined, 3, 3],
    [0, 3, 3],
    [3, 5, 5],
    [3, 3, 0],
    [5, 1, 1],
  ])("from %s, clicking star %i gives %i", (current, clicked, next) => {
    expect(toggledRating(current, clicked)).toBe(next);
  });

  it("three stars, then the third again, leaves the recipe unrated; the other recipe is untouched", () => {
    const rated = recipesWithRating([salad, soup], "custom-20", 3);
    expect(rated[0].rating).toBe(3);
    expect(recipesWithRating(rated, "custom-20", 3)).toEqual([{ ...salad, rating: 0 }, soup]);
  });
});

describe("ids", () => {
  it.each([
    ["a free millisecond", [salad], 30, "custom-30"],
    ["a taken millisecond moves on", [salad, { ...salad, id: "custom-21" }], 20, "custom-22"],
  ])("%s", (_case, recipes, ms, id) => {
    expect(newRecipeId(recipes, ms)).toBe(id);
  });

  it("appends with the new id", () => {
    expect(recipesWithAdded([soup], FIELDS, 10)).toEqual([soup, { ...FIELDS, id: "custom-11" }]);
  });
});

describe("editing", () => {
  it("replaces the fields of the form and keeps the id, the rating and unknown fields", () => {
    expect(recipesWithChanged([soup, salad], "custom-10", FIELDS)).toEqual([{ ...FIELDS, id: "custom-10", rating: 4, extra: "kept" }, salad]);
  });

  it("adds an edited recipe again when it was deleted meanwhile", () => {
    expect(recipesWithChanged([salad], "custom-10", FIELDS)).toEqual([salad, { ...FIELDS, id: "custom-10" }]);
  });

  it("deletes only the recipe with that id", () => {
    expect(recipesWithout([soup, salad], "custom-10")).toEqual([salad]);
  });
});

describe("openFoodsEntry", () => {
  it("is a whole serving as a snack, with the id given in place of the catalogue's", () => {
    const dish = { id: "of_7", name: "Cheeseburger", calories: 550, protein: 30, carbs: 40, fat: 28, cost: 5, serving_grams: 220, source: "OpenFoods" };
    expect(openFoodsEntry(dish, 1234.5)).toEqual({ ...dish, id: 1234.5, mealType: "Snacks" });
  });
});
