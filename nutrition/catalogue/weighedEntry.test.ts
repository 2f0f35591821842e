import { describe, expect, it } from "vitest";
import { builtInFoods } from "./builtInFoods";
import type { CatalogueItem } from "./catalogueItem";
import { searchFoods } from "./foodSearch";
import { openFoodsCatalogue } from "./openFoodsCatalogue";
import { parseGrams, weighedEntry } from "./weighedEntry";

const food = (id: string) => [...builtInFoods, ...openFoodsCatalogue].find((item) => item.id === id)!;

describe("weighedEntry", () => {
  it("scales the Apple to 91 g with whole calories, one-decimal macros and unrounded cost", () => {
    expect(weighedEntry(food("db_1"), 91, "Lunch", 7)).toEqual({
      id: 7,
      name: "Apple (91g)",
      calories: 48,
      protein: 0.3,
      carbs: 12.5,
      fat: 0.2,
      sugar: 9.5,
      fiber: 2.2,
      sodium: 1,
      cost: 0.25,
      mealType: "Lunch",
      amount: 91,
    });
  });

  it("keeps the name's own weight and adds the weighed one", () => {
    expect(weighedEntry(food("db_3"), 150, "Dinner", 1).name).toBe("Chicken Breast (100g) (150g)");
  });

  it("counts a recipe without a serving size per 100 g", () => {
    const recipe: CatalogueItem = { id: "custom-1", name: "Lentil Stew", calories: 120, protein: 8, carbs: 15, fat: 3, cost: 2 };
    const entry = weighedEntry(recipe, 150, "Lunch", 1);
    expect(entry).toMatchObject({ calories: 180, protein: 12, carbs: 22.5, fat: 4.5, cost: 3, amount: 150 });
    expect(entry).not.toHaveProperty("sugar");
    expect(entry).not.toHaveProperty("source");
    expect(weighedEntry({ id: "custom-2", name: "Soup", calories: 50 }, 100, "Lunch", 1)).toMatchObject({ protein: 0, carbs: 0, fat: 0 });
  });

  it("carries the Open Foods source and leaves out what the dish lacks", () => {
    const entry = weighedEntry(food("of_1"), 107, "Dinner", 1);
    expect(entry).toMatchObject({ name: "Pizza Margherita (1 slice) (107g)", calories: 285, source: "OpenFoods", cost: 2.5 });
    expect(entry).not.toHaveProperty("sugar");
    expect(entry).not.toHaveProperty("sodium");
  });
});

describe("parseGrams", () => {
  it.each([
    ["91", 91],
    ["12.5", 12.5],
    ["1,5", 1.5],
    [" 120 ", 120],
    ["5000", 5000],
    ["5000.5", null],
    ["99999999", null],
    ["1e308", null],
    ["0x10", null],
    ["9".repeat(330), null],
    ["0", null],
    ["-5", null],
    ["", null],
    ["abc", null],
    ["Infinity", null],
  ])("%j gives %j", (text, grams) => {
    expect(parseGrams(text)).toBe(grams);
  });
});

describe("searchFoods", () => {
  it("lists recipes, then built-in foods, then Open Foods dishes, ignoring case", () => {
    const recipes = [{ id: "custom-1", name: "Chicken Curry", calories: 400 }, { id: "custom-2", name: "Salad", calories: 90 }];
    expect(searchFoods("CHICKEN", recipes).map((item) => item.id)).toEqual(["custom-1", "db_3", "of_5", "of_14", "of_33"]);
  });

  it("does not trim the text, and never matches a recipe without a name", () => {
    expect(searchFoods("egg ", [])).toEqual([]);
    expect(searchFoods("egg", [{ id: "custom-3", name: "", calories: 3 }]).map((item) => item.id)).toEqual(["db_7"]);
  });

  it("offers a recipe without calories at 0 kcal", () => {
    expect(searchFoods("stew", [{ id: "custom-4", name: "Stew", protein: 9 }])).toEqual([{ id: "custom-4", name: "Stew", protein: 9, calories: 0 }]);
  });
});
