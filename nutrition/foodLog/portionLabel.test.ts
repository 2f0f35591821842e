import { describe, expect, it } from "vitest";
import { portionAmount, portionLabel } from "./portionLabel";

describe("portionAmount", () => {
  it.each([
    [1, "1"],
    [3, "3"],
    [0.5, "½"],
    [0.25, "¼"],
    [0.75, "¾"],
    [0.333, "⅓"],
    [0.33, "⅓"],
    [0.67, "⅔"],
    [0.167, "⅙"],
    [0.125, "⅛"],
    [0.2, "⅕"],
    [1.5, "1½"],
    [2.25, "2¼"],
    [0.3, "0.3"],
    [0.083, "0.083"],
    [1.45, "1.45"],
    [0.1111, "0.111"],
  ])("%s as %j", (amount, text) => {
    expect(portionAmount(amount)).toBe(text);
  });
});

describe("portionLabel", () => {
  it.each([
    [{ amount: 1, description: "cup, sliced", grams: 110 }, "1 cup, sliced (110 g)"],
    [{ amount: 1, description: 'medium (3" dia)', grams: 182 }, '1 medium (3" dia) (182 g)'],
    [{ amount: 0.5, description: "cup", grams: 122.5 }, "½ cup (122.5 g)"],
    [{ amount: 1, description: "oz", grams: 28.3495 }, "1 oz (28.3 g)"],
  ])("%j reads %j", (portion, text) => {
    expect(portionLabel(portion)).toBe(text);
  });
});
