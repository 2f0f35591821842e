import { describe, expect, it } from "vitest";
import {
  CORRECT_FIGURES,
  draftFromProduct,
  hasRefusedFigure,
  PRODUCT_FIELDS_REQUIRED,
  productFieldsFrom,
  SHOP_NAME_REQUIRED,
  shopNameFrom,
  type ProductDraft,
} from "./groceryForms";

describe("shopNameFrom", () => {
  it.each([
    ["Aldi", { ok: true, value: "Aldi" }],
    ["  Spar  ", { ok: true, value: "Spar" }],
    ["Bread & Co", { ok: true, value: "Bread &amp; Co" }],
    ["<b>", { ok: true, value: "&lt;b&gt;" }],
    ["", { ok: false, message: SHOP_NAME_REQUIRED }],
    ["   \t ", { ok: false, message: SHOP_NAME_REQUIRED }],
  ])("%j gives %j", (typed, expected) => {
    expect(shopNameFrom(typed)).toEqual(expected);
  });
});

const draft = (name: string, calories: string, protein: string): ProductDraft => ({ name, calories, protein });

describe("productFieldsFrom", () => {
  it.each([
    ["a complete product", draft(" Skyr ", "63", "11"), { ok: true, value: { name: "Skyr", calories: 63, protein: 11 } }],
    ["protein 0", draft("Oil", "884", "0"), { ok: true, value: { name: "Oil", calories: 884, protein: 0 } }],
    ["calories 0", draft("Water", "0", "0"), { ok: true, value: { name: "Water", calories: 0, protein: 0 } }],
    ["a decimal comma", draft("Eggs", "155", "12,6"), { ok: true, value: { name: "Eggs", calories: 155, protein: 12.6 } }],
    ["no protein", draft("Skyr", "63", ""), { ok: false, message: PRODUCT_FIELDS_REQUIRED }],
    ["no calories", draft("Skyr", " ", "11"), { ok: false, message: PRODUCT_FIELDS_REQUIRED }],
    ["a blank name", draft("   ", "63", "11"), { ok: false, message: PRODUCT_FIELDS_REQUIRED }],
    ["negative calories", draft("Skyr", "-63", "11"), { ok: false, message: CORRECT_FIGURES }],
    ["protein that is no number", draft("Skyr", "63", "11g"), { ok: false, message: CORRECT_FIGURES }],
    ["missing beats refused", draft("", "-1", "x"), { ok: false, message: PRODUCT_FIELDS_REQUIRED }],
  ])("%s", (_, typed, expected) => {
    expect(productFieldsFrom(typed)).toEqual(expected);
  });

  it.each([
    [draft("", "", ""), false],
    [draft("", "12", "1,5"), false],
    [draft("", "-5", ""), true],
    [draft("", "", "abc"), true],
    [draft("", "1e3", "1"), true],
  ])("%j has a refused figure: %s", (typed, refused) => {
    expect(hasRefusedFigure(typed)).toBe(refused);
  });
});

describe("editing a stored product", () => {
  it("loads the name as typed and stores it escaped once, however often it is saved", () => {
    let stored = { id: "prod-1", name: "Ben &amp; Jerry&#x27;s &lt;Vanilla&gt;", calories: 207, protein: 3.5 };
    for (let save = 0; save < 3; save++) {
      const typed = draftFromProduct(stored);
      expect(typed).toEqual({ name: "Ben & Jerry's <Vanilla>", calories: "207", protein: "3.5" });
      const result = productFieldsFrom(typed);
      if (!result.ok) throw new Error(result.message);
      stored = { id: stored.id, ...result.value };
    }
    expect(stored.name).toBe("Ben &amp; Jerry&#x27;s &lt;Vanilla&gt;");
  });
});
