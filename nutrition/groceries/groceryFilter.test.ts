import { describe, expect, it } from "vitest";
import type { GroceryProduct, GroceryShop } from "../../core/records/groceries";
import { nextSortOrder, proteinRatio, ratioLabel, shownShops, stableKeys, thresholdLabel, type SortOrder } from "./groceryFilter";

const product = (id: string, calories: number, protein: number): GroceryProduct => ({ id, name: id, calories, protein });
const shop = (id: string, ...products: GroceryProduct[]): GroceryShop => ({ id, name: id, products });

const yogurt = product("yogurt", 200, 20); // 0.100
const tuna = product("tuna", 100, 25); // 0.250
const oil = product("oil", 0, 0); // no ratio
const bread = product("bread", 250, 9); // 0.036
const whey = product("whey", 3, 0.3); // 0.0999… in binary, 0.100 on screen

describe("proteinRatio and its label", () => {
  it.each([
    [yogurt, 0.1, "0.100"],
    [tuna, 0.25, "0.250"],
    [product("third", 3, 1), 1 / 3, "0.333"],
    [product("half-up", 1000, 12.5), 0.0125, "0.013"],
    [oil, undefined, "N/A"],
    [product("protein only", 0, 30), undefined, "N/A"],
    [product("negative kcal", -10, 5), undefined, "N/A"],
  ])("%o has ratio %s, shown %s", (item, ratio, label) => {
    expect(proteinRatio(item)).toBe(ratio);
    expect(ratioLabel(item)).toBe(label);
  });
});

const ids = (shops: GroceryShop[]) => shops.map((s) => [s.id, s.products.map((p) => p.id)]);

describe("shownShops", () => {
  const market = shop("market", bread, oil, yogurt, tuna);
  const dairy = shop("dairy", yogurt);
  const empty = shop("empty");

  it.each<[string, number, SortOrder | null, GroceryShop[], Array<[string, string[]]>]>([
    ["everything as stored at 0", 0, null, [market, dairy, empty], [["market", ["bread", "oil", "yogurt", "tuna"]], ["dairy", ["yogurt"]], ["empty", []]]],
    ["a ratio equal to the threshold stays", 0.1, null, [market, dairy], [["market", ["yogurt", "tuna"]], ["dairy", ["yogurt"]]]],
    ["a shop holding only 0.100 goes at 0.11", 0.11, null, [market, dairy], [["market", ["tuna"]]]],
    ["an empty shop goes at any threshold", 0.01, null, [empty, dairy], [["dairy", ["yogurt"]]]],
    ["0 kcal goes at any threshold", 0.01, null, [shop("s", oil, bread)], [["s", ["bread"]]]],
    ["binary fractions do not drop a shown 0.100", 0.1, null, [shop("s", whey)], [["s", ["whey"]]]],
    ["no ratio sorts first ascending", 0, "ascending", [market], [["market", ["oil", "bread", "yogurt", "tuna"]]]],
    ["no ratio sorts last descending", 0, "descending", [market], [["market", ["tuna", "yogurt", "bread", "oil"]]]],
    ["filter and sort together", 0.05, "descending", [market], [["market", ["tuna", "yogurt"]]]],
    ["nothing left at the top of the scale", 0.2, null, [dairy], []],
  ])("%s", (_, threshold, sort, shops, expected) => {
    expect(ids(shownShops(shops, threshold, sort))).toEqual(expected);
  });

  it("leaves the stored shops and their product lists untouched", () => {
    const stored = [shop("market", bread, oil, yogurt, tuna)];
    const before = structuredClone(stored);
    shownShops(stored, 0.05, "ascending");
    shownShops(stored, 0, "descending");
    expect(stored).toEqual(before);
  });

  it("keeps equal ratios in their stored order", () => {
    const twins = shop("s", product("a", 100, 10), product("b", 50, 5), product("c", 200, 20));
    expect(ids(shownShops([twins], 0, "ascending"))).toEqual([["s", ["a", "b", "c"]]]);
    expect(ids(shownShops([twins], 0, "descending"))).toEqual([["s", ["a", "b", "c"]]]);
  });
});

describe("the sort toggles", () => {
  it.each<[SortOrder | null, SortOrder, SortOrder | null]>([
    [null, "ascending", "ascending"],
    [null, "descending", "descending"],
    ["ascending", "ascending", null],
    ["ascending", "descending", "descending"],
    ["descending", "descending", null],
    ["descending", "ascending", "ascending"],
  ])("from %s, pressing %s gives %s", (current, pressed, expected) => {
    expect(nextSortOrder(current, pressed)).toBe(expected);
  });
});

describe("labels and keys", () => {
  it.each([
    [0, "0.00"],
    [0.07, "0.07"],
    [0.1, "0.10"],
    [0.2, "0.20"],
  ])("threshold %s reads %s", (threshold, label) => {
    expect(thresholdLabel(threshold)).toBe(label);
  });

  it("gives each entry a key that does not depend on the entries before it", () => {
    expect(stableKeys([{ id: "a" }, { id: "b" }, { id: "a" }])).toEqual(["a#0", "b#0", "a#1"]);
    expect(stableKeys([{ id: "b" }])).toEqual(stableKeys([{ id: "a" }, { id: "b" }]).slice(1));
  });
});
