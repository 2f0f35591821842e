import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { buildCatalogue, type SourceTables } from "./buildCatalogue";
import { BRANDED, SURVEY, type CompactCatalogue, type NutrientKey } from "./compactCatalogue";
import { decodeLatin1, parseRecords } from "./srFormat";

// The real nutrient definitions (Latin-1, "µg" as one byte).
const nutrientDefinitions = decodeLatin1(readFileSync(new URL("../../data/usda-sr/NUTR_DEF.txt", import.meta.url)));

// Lines as the release has them, apple and butter verbatim.
const APPLE_ABBREV =
  "~09003~^~APPLES,RAW,WITH SKIN~^85.56^52^0.26^0.17^0.19^13.81^2.4^10.39^6^0.12^5^11^107^1^0.04^0.027^0.035^0.0^4.6^0.017^0.026^0.091^0.061^0.041^3^0^3^3^3.4^0.00^54^3^0^0^27^11^0^29^0.18^0.0^0^2.2^0.028^0.007^0.051^0^125^~1 cup, quartered or chopped~^109^~1 cup, slices~^10";
const BUTTER_ABBREV =
  '~01001~^~BUTTER,WITH SALT~^15.87^717^0.85^81.11^2.11^0.06^0.0^0.06^24^0.02^2^24^24^643^0.09^0.000^0.000^1.0^0.0^0.005^0.034^0.042^0.110^0.003^3^0^3^3^18.8^0.17^2499^684^671^0^158^0^0^0^2.32^1.5^60^7.0^51.368^21.021^3.043^215^5.0^~1 pat,  (1" sq, 1/3" high)~^14.2^~1 tbsp~^0';

// The apple line with some of its fields emptied (sugar, vitamin D, folate DFE).
function withEmptied(line: string, positions: number[]): string {
  const fields = line.split("^");
  for (const at of positions) fields[at] = "";
  return fields.join("^");
}
const SUGAR = 9;
const FOLATE_DFE = 29;
const VIT_D = 41;
const ENERGY = 3;

function tables(overrides: Partial<SourceTables> = {}): SourceTables {
  return {
    foodGroups: "~0100~^~Dairy and Egg Products~\r\n~0900~^~Fruits and Fruit Juices~\r\n",
    foodDescriptions: [
      "~01001~^~0100~^~Butter, salted~^~BUTTER,WITH SALT~^~~^~~^~Y~^~~^0^~~^6.38^4.27^8.79^3.87",
      "~09003~^~0900~^~Apples, raw, with skin~^~APPLES,RAW,WITH SKIN~^~~^~~^~Y~^~Core and stem~^10^~Malus domestica~^6.25^3.36^8.37^3.60",
      "~09900~^~0900~^~Apple crisps~^~~^~~^~Crispy Co.~^~~^~~^0^~~^^^^",
      "~09901~^~0900~^~Apple without figures~^~~^~~^~~^~~^~~^0^~~^^^^",
    ].join("\r\n"),
    abbreviated: [
      BUTTER_ABBREV,
      withEmptied(APPLE_ABBREV, [SUGAR, FOLATE_DFE, VIT_D]),
      withEmptied(APPLE_ABBREV, []).replace("~09003~", "~09900~"),
    ].join("\r\n"),
    weights: [
      "~09003~^1^1^~cup, quartered or chopped~^125^^",
      '~09003~^4^1^~medium (3" dia)~^182^113^20.572',
      "~09003~^8^.5^~cup slices~^54.5^^",
      "~09003~^9^1^~crumb~^0^^",
      "~01001~^3^1^~cup~^227^^",
      "~77777~^1^1^~cup~^100^^",
    ].join("\r\n"),
    nutrientDefinitions,
    ...overrides,
  };
}

function figuresOf(catalogue: CompactCatalogue, ndb: string): Partial<Record<NutrientKey, number | null>> {
  const food = catalogue.foods.find(([number]) => number === ndb)!;
  return Object.fromEntries(catalogue.nutrients.map((key, at) => [key, food[4][at]]));
}

describe("buildCatalogue", () => {
  const catalogue = buildCatalogue(tables());

  it("keeps the foods that have figures, in the order of the descriptions", () => {
    expect(catalogue.foods.map(([ndb, , name]) => [ndb, name])).toEqual([
      ["01001", "Butter, salted"],
      ["09003", "Apples, raw, with skin"],
      ["09900", "Apple crisps"],
    ]);
    expect(catalogue.groups).toEqual(["Dairy and Egg Products", "Fruits and Fruit Juices"]);
    expect(catalogue.foods.map(([, group]) => catalogue.groups[group])).toEqual([
      "Dairy and Egg Products",
      "Fruits and Fruit Juices",
      "Fruits and Fruit Juices",
    ]);
  });

  it("takes macros and micronutrients from their columns", () => {
    expect(figuresOf(catalogue, "01001")).toEqual({
      calories: 717,
      protein: 0.85,
      fat: 81.11,
      carbs: 0.06,
      sugar: 0.06,
      fiber: 0,
      sodium: 643,
      calcium: 24,
      iron: 0.02,
      magnesium: 2,
      potassium: 24,
      zinc: 0.09,
      vitaminA: 684,
      vitaminC: 0,
      vitaminD: 1.5,
      vitaminE: 2.32,
      vitaminK: 7,
      vitaminB6: 0.003,
      vitaminB12: 0.17,
      folate: 3,
      cholesterol: 215,
      saturatedFat: 51.368,
    });
  });

  it("keeps an empty field as no value and a written 0 as 0", () => {
    const apple = figuresOf(catalogue, "09003");
    expect(apple).toMatchObject({ sugar: null, vitaminD: null, folate: null, cholesterol: 0, vitaminB12: 0, calories: 52 });
  });

  it("lists every household measure of a food in the order of the weights, for its amount", () => {
    const apple = catalogue.foods.find(([ndb]) => ndb === "09003")!;
    expect(apple[5]).toEqual([1, "cup, quartered or chopped", 125, 1, 'medium (3" dia)', 182, 0.5, "cup slices", 54.5]);
    expect(catalogue.foods.find(([ndb]) => ndb === "09900")![5]).toEqual([]);
  });

  it("marks branded foods and foods of the dietary survey", () => {
    const marks = Object.fromEntries(catalogue.foods.map(([ndb, , , mark]) => [ndb, mark]));
    expect(marks).toEqual({ "01001": SURVEY, "09003": SURVEY, "09900": BRANDED });
  });

  it("leaves out a food without energy: the log could not count it", () => {
    const built = buildCatalogue(tables({ abbreviated: [BUTTER_ABBREV, withEmptied(APPLE_ABBREV, [ENERGY])].join("\r\n") }));
    expect(built.foods.map(([ndb]) => ndb)).toEqual(["01001"]);
  });

  it("parses what it wrote into JSON back to the same catalogue", () => {
    expect(JSON.parse(JSON.stringify(catalogue))).toEqual(catalogue);
  });

  it.each([
    [
      "a nutrient in another unit than the one shown",
      { nutrientDefinitions: nutrientDefinitions.replace("~328~^~µg~", "~328~^~IU~") },
      /328.*vitaminD/,
    ],
    ["a nutrient that is not defined", { nutrientDefinitions: nutrientDefinitions.replace(/~418~[^\n]*\n/, "") }, /418/],
    ["a short ABBREV record", { abbreviated: APPLE_ABBREV.split("^").slice(0, 50).join("^") }, /09003.*50 fields/],
    [
      "a food of an unknown group",
      { foodDescriptions: "~09003~^~9999~^~Apples, raw, with skin~^~~^~~^~~^~Y~^~~^10^~~^^^^", abbreviated: APPLE_ABBREV },
      /9999/,
    ],
  ])("stops the build on %s", (_, override, message) => {
    expect(() => buildCatalogue(tables(override))).toThrow(message);
  });
});

describe("the copied release", () => {
  it("is read as Latin-1: the micrograms of the definitions come out as µg", () => {
    const units = new Map(parseRecords(nutrientDefinitions).map(([number, unit]) => [number, unit]));
    expect([units.get("328"), units.get("418"), units.get("208")]).toEqual(["µg", "µg", "kcal"]);
  });
});
