import { describe, expect, it } from "vitest";
import { euros, recipeLine } from "./recipeText";

describe("euros", () => {
  it.each<[number | undefined, string]>([
    [undefined, "€0.00"],
    [0, "€0.00"],
    [3.5, "€3.50"],
    [2.8, "€2.80"],
    [1.005, "€1.01"],
    [12.344, "€12.34"],
    [Number.NaN, "€0.00"],
  ])("%s is %s", (amount, text) => {
    expect(euros(amount)).toBe(text);
  });
});

describe("recipeLine", () => {
  it.each([
    [{ calories: 350, protein: 40, carbs: 10, fat: 18, cost: 3.5 }, "350 kcal, P:40g C:10g F:18g, €3.50"],
    // A recipe saved from the coach chat carries no cost (and may lack figures).
    [{ calories: 420 }, "420 kcal, P:0g C:0g F:0g, €0.00"],
  ])("%j reads %s", (recipe, line) => {
    expect(recipeLine(recipe)).toBe(line);
  });
});
