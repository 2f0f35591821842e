import { beforeAll, describe, expect, it } from "vitest";
import { readSourceTables } from "../../scripts/referenceFoodsPlugin";
import { buildCatalogue } from "./buildCatalogue";
import { BRANDED, SURVEY, type CompactCatalogue, type CompactFood } from "./compactCatalogue";
import type { ReferenceCatalogue } from "./referenceCatalogue";
import { createReferenceCatalogue, createReferenceCatalogueInSteps, searchWords } from "./referenceSearch";

const groups = ["Fruits and Fruit Juices", "Baby Foods", "Dairy and Egg Products", "Fast Foods"];
const [FRUIT, BABY, DAIRY, FAST] = [0, 1, 2, 3];

let nextNdb = 1000;
function food(name: string, { group = FRUIT, marks = 0, portions = [] as (number | string)[], figures = [50] as (number | null)[] } = {}): CompactFood {
  return [String(nextNdb++).padStart(5, "0"), group, name, marks, figures, portions];
}

const names = (catalogue: ReferenceCatalogue, text: string) => catalogue.search(text).map((item) => item.name);

describe("searchWords", () => {
  it.each([
    ["Apples, raw, with skin", ["apples", "raw", "with", "skin"]],
    ["Milk, whole, 3.25% milkfat", ["milk", "whole", "3", "25", "milkfat"]],
    ["McDONALD'S, Hamburger", ["mcdonalds", "hamburger"]],
    ["Crème fraîche", ["creme", "fraiche"]],
    ["  (*\\) ", []],
    ["молоко 2%", ["молоко", "2"]],
  ])("%j → %j", (text, words) => {
    expect(searchWords(text)).toEqual(words);
  });
});

describe("reference search over a small catalogue", () => {
  const catalogue = createReferenceCatalogue({
    nutrients: ["calories"],
    groups,
    foods: [
      food("APPLEBEE'S, fries", { group: FAST, marks: BRANDED }),
      food("Babyfood, apples, strained", { group: BABY, marks: SURVEY }),
      food("Applesauce, canned", { marks: SURVEY }),
      food("Pie, apple"),
      food("Apple juice, canned"),
      food("Apples, raw, with skin", { marks: SURVEY }),
      food("Apples, dried, sulfured, uncooked", { marks: SURVEY }),
      food("Pineapple, raw"),
      food("Egg, yolk, dried", { group: DAIRY, marks: SURVEY }),
      food("Egg, whole, raw, fresh", { group: DAIRY, marks: SURVEY, portions: [1, "large", 50, 1, "medium", 44, 1, "small", 38, 1, "cup", 243] }),
      food("Egg, white, raw, fresh", { group: DAIRY, marks: SURVEY }),
      food("Eggnog", { group: DAIRY, marks: SURVEY }),
      food("Cheese, cheddar", { group: DAIRY, marks: SURVEY }),
      food("Cheese, brie", { group: DAIRY, marks: SURVEY }),
      food("Soup, cheese, prepared with milk", { marks: SURVEY }),
      food("OSCAR MAYER, Cheese dogs", { group: DAIRY }),
      food("Peaches, raw", { marks: SURVEY }),
      food("Peach nectar"),
    ],
  });

  it.each([
    // Head of the name, then whole word leading, then whole word elsewhere (plain before
    // baby food), then the prefix-only matches (plain before branded).
    ["apple", ["Apples, raw, with skin", "Apples, dried, sulfured, uncooked", "Apple juice, canned", "Pie, apple", "Babyfood, apples, strained", "Applesauce, canned", "APPLEBEE'S, fries"]],
    // Raw and well-measured forms before a shorter dried one; a longer word only after.
    ["egg", ["Egg, whole, raw, fresh", "Egg, white, raw, fresh", "Egg, yolk, dried", "Eggnog"]],
    // Shorter first among equals; prepared and branded forms last.
    ["cheese", ["Cheese, brie", "Cheese, cheddar", "Soup, cheese, prepared with milk", "OSCAR MAYER, Cheese dogs"]],
    // "es" plurals are whole words too.
    ["peach", ["Peaches, raw", "Peach nectar"]],
    // Every typed word must start a word of the name, in any order.
    ["raw egg", ["Egg, whole, raw, fresh", "Egg, white, raw, fresh"]],
    ["EGG  Whole", ["Egg, whole, raw, fresh"]],
    ["egg cheese", []],
    // Only the start of a word: "pple" is inside "apple", "nea" inside "pineapple".
    ["pple", []],
    ["nea", []],
    ["pine", ["Pineapple, raw"]],
  ])("%j finds %j", (text, expected) => {
    expect(names(catalogue, text)).toEqual(expected);
  });

  it.each([
    ["empty text", ""],
    ["white space", "   \t "],
    ["punctuation only", "!?,.;-"],
    ["regular-expression characters", '( * \\ [ ] + ? ^ $ | { } "'],
    ["another script", "молоко 牛奶"],
  ])("finds nothing for %s", (_, text) => {
    expect(catalogue.search(text)).toEqual([]);
  });

  it("ignores punctuation around words and accents on letters", () => {
    expect(names(catalogue, "(apple*)")).toEqual(names(catalogue, "apple"));
    expect(names(catalogue, "pêach")).toEqual(["Peaches, raw", "Peach nectar"]);
  });

  it("handles a query of 500 characters", () => {
    expect(catalogue.search("apple ".repeat(84).slice(0, 500))).toHaveLength(7);
    expect(catalogue.search("x".repeat(500))).toEqual([]);
    expect(catalogue.search("a b c d e f g h i j k l m n o p q r s t u v w x y z ".repeat(10))).toEqual([]);
  });
});

describe("reference foods as catalogue items", () => {
  const data: CompactCatalogue = {
    // The items are read in the catalogue's own order of figures.
    nutrients: ["sugar", "calories", "protein", "fat", "carbs", "fiber", "sodium", "vitaminC", "vitaminD", "calcium"],
    groups,
    foods: [
      ["09003", FRUIT, "Apples, raw, with skin", SURVEY, [10.39, 52, 0.26, 0.17, 13.81, 2.4, 1, 4.6, 0, null], [1, "cup, sliced", 110, 0.5, "cup", 62.5]],
      ["09999", FRUIT, "Apples, figures unknown", 0, [null, 40, null, null, null, null, null, null, null, null], []],
    ],
  };
  const catalogue = createReferenceCatalogue(data);

  it("carries per-100 g figures, the group, the portions and the micronutrients it has", () => {
    expect(catalogue.search("skin")).toEqual([
      {
        id: "usda-09003",
        name: "Apples, raw, with skin",
        source: "USDA SR",
        group: "Fruits and Fruit Juices",
        serving_grams: 100,
        calories: 52,
        protein: 0.26,
        fat: 0.17,
        carbs: 13.81,
        sugar: 10.39,
        fiber: 2.4,
        sodium: 1,
        portions: [
          { amount: 1, description: "cup, sliced", grams: 110 },
          { amount: 0.5, description: "cup", grams: 62.5 },
        ],
        // Vitamin D is a measured 0; calcium has no value and is left out.
        micronutrients: { vitaminC: 4.6, vitaminD: 0 },
      },
    ]);
  });

  it("leaves out every figure without a value instead of writing 0", () => {
    const [item] = catalogue.search("unknown");
    expect(item).toEqual({
      id: "usda-09999",
      name: "Apples, figures unknown",
      source: "USDA SR",
      group: "Fruits and Fruit Juices",
      serving_grams: 100,
      calories: 40,
      portions: [],
    });
  });

  it("states its size", () => {
    expect(catalogue.size).toBe(2);
  });
});

describe("reference search over the whole release", () => {
  let catalogue: ReferenceCatalogue;
  let allNames: string[];
  let data: CompactCatalogue;
  beforeAll(() => {
    data = buildCatalogue(readSourceTables());
    allNames = data.foods.map(([, , name]) => name);
    catalogue = createReferenceCatalogue(data);
  });

  // Built in many slices (each as short as it can be), the index must be the same one.
  it("builds the same index in slices as in one piece", async () => {
    let pauses = 0;
    const inSteps = await createReferenceCatalogueInSteps(data, { sliceMs: 0, pause: async () => void (pauses += 1) });
    expect(pauses).toBeGreaterThan(data.foods.length / 200);
    expect(inSteps.size).toBe(catalogue.size);
    for (const query of ["apple", "chicken breast", "a", "crème", "mcdonald's", "zzz"]) {
      expect(inSteps.search(query)).toEqual(catalogue.search(query));
    }
  });

  it("holds every food of the release", () => {
    expect(catalogue.size).toBe(8463);
  });

  it.each([
    ["apple", ["Apples, raw, with skin", "Apples, raw, without skin", "Apples, raw, without skin, cooked, boiled"]],
    ["milk", ["Milk, whole, 3.25% milkfat, with added vitamin D", "Milk, canned, evaporated, without added vitamin A and vitamin D", "Milk, whole, 3.25% milkfat, without added vitamin A and vitamin D"]],
    [
      "chicken breast",
      [
        "Chicken, broiler or fryers, breast, skinless, boneless, meat only, raw",
        "Chicken, broilers or fryers, breast, skinless, boneless, meat only, enhanced, raw",
        "Chicken, broilers or fryers, breast, meat and skin, raw",
      ],
    ],
    ["egg", ["Egg, whole, raw, fresh", "Egg, yolk, raw, fresh", "Egg, white, raw, fresh"]],
    ["rice cooked", ["Rice, white, glutinous, cooked", "Rice, brown, long-grain, cooked", "Rice, white, long-grain, regular, cooked, enriched"]],
    ["banana", ["Bananas, raw", "Bananas, dehydrated, or banana powder", "Pepper, banana, raw"]],
  ])("%j starts with %j", (text, top) => {
    expect(names(catalogue, text).slice(0, top.length)).toEqual(top);
  });

  it("offers no baby food, fast food or restaurant food among the first apples", () => {
    const first = catalogue.search("apple").slice(0, 10);
    expect(first.map((item) => item.group)).not.toContain("Baby Foods");
    expect(first.map((item) => item.group)).not.toContain("Restaurant Foods");
    expect(first.map((item) => item.group)).not.toContain("Fast Foods");
    expect(names(catalogue, "apple")).toContain("Babyfood, apples, dices, toddler");
  });

  // An independent reading of the rule: each typed word starts a word of the name.
  const matchesByRule = (name: string, text: string) =>
    text
      .toLowerCase()
      .split(" ")
      .every((typed) => new RegExp(`(^|[^a-z0-9'])${typed}`).test(name.toLowerCase()));

  it.each(["apple", "chicken breast", "a", "cheddar cheese", "oil olive", "s"])("returns exactly the foods whose words start with %j", (text) => {
    const found = catalogue.search(text);
    expect(new Set(found.map((item) => item.id)).size).toBe(found.length);
    expect(found.map((item) => item.name).sort()).toEqual(allNames.filter((name) => matchesByRule(name, text)).sort());
  });

  it.each([
    ["500 characters", "chicken ".repeat(62).padEnd(500, "."), "chicken"],
    ["accents", "crème brûlée", "creme brulee"],
    ["punctuation and regular-expression characters", "(*\\ [apple]+", "apple"],
  ])("answers a query of %s as the plain words", (_, text, plain) => {
    expect(names(catalogue, text)).toEqual(names(catalogue, plain));
  });

  it.each(["(*\\", "鸡肉", "...", ""])("finds nothing for %j", (text) => {
    expect(catalogue.search(text)).toEqual([]);
  });

  it("finds names written without the accent that was typed", () => {
    expect(names(catalogue, "crème").length).toBeGreaterThan(0);
    expect(names(catalogue, "crème")).toEqual(names(catalogue, "creme"));
  });
});
