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

// Apples, raw, with skin, per 100 g (SR 09003); it has no value for vitamin B12 here.
const apples: CatalogueItem = {
  id: "sr_09003",
  name: "Apples, raw, with skin",
  calories: 52,
  protein: 0.26,
  carbs: 13.81,
  fat: 0.17,
  sugar: 10.39,
  fiber: 2.4,
  sodium: 1,
  source: "USDA SR",
  group: "Fruits and Fruit Juices",
  portions: [{ amount: 1, description: "cup, sliced", grams: 110 }],
  micronutrients: { calcium: 6, potassium: 107, vitaminC: 4.6, vitaminD: 0, vitaminK: 2.2, saturatedFat: 0.028 },
};

describe("weighedEntry of a reference food", () => {
  it.each([
    // 1 cup, sliced: Amount 1 weighs Gm_Wgt 110 g, so 1.1 times the per-100 g figures
    [110, { calories: 57, protein: 0.3, carbs: 15.2, fat: 0.2, sugar: 11.4, fiber: 2.6, sodium: 1 },
      { calcium: 6.6, potassium: 117.7, vitaminC: 5.06, vitaminD: 0, vitaminK: 2.42, saturatedFat: 0.03 }],
    // 1 medium, 182 g
    [182, { calories: 95, protein: 0.5, carbs: 25.1, fat: 0.3, sugar: 18.9, fiber: 4.4, sodium: 2 },
      { calcium: 10.92, potassium: 194.74, vitaminC: 8.37, vitaminD: 0, vitaminK: 4, saturatedFat: 0.05 }],
    [12.5, { calories: 7, protein: 0, carbs: 1.7, fat: 0, sugar: 1.3, fiber: 0.3, sodium: 0 },
      { calcium: 0.75, potassium: 13.38, vitaminC: 0.58, vitaminD: 0, vitaminK: 0.28, saturatedFat: 0 }],
  ])("%s g: macros as for built-in foods, micronutrients scaled to two decimals", (grams, macros, micronutrients) => {
    const entry = weighedEntry(apples, grams, "Snacks", 3);
    expect(entry).toEqual({
      id: 3,
      name: `Apples, raw, with skin (${grams}g)`,
      mealType: "Snacks",
      amount: grams,
      source: "USDA SR",
      ...macros,
      micronutrients,
    });
  });

  it("gives no key to a micronutrient the food has no value for, and keeps a measured 0", () => {
    const { micronutrients } = weighedEntry(apples, 100, "Lunch", 1);
    expect(micronutrients).not.toHaveProperty("vitaminB12");
    expect(micronutrients).not.toHaveProperty("iron");
    expect(micronutrients).toHaveProperty("vitaminD", 0);
  });

  it.each([
    ["no micronutrients at all", undefined],
    ["an empty set", {}],
  ])("leaves out the micronutrients of a food with %s", (_, micronutrients) => {
    expect(weighedEntry({ ...apples, micronutrients }, 100, "Lunch", 1)).not.toHaveProperty("micronutrients");
  });

  it("leaves micronutrients out of built-in foods, which have none", () => {
    expect(weighedEntry(food("db_1"), 182, "Lunch", 1)).not.toHaveProperty("micronutrients");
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
