import { describe, expect, it } from "vitest";
import { macroScore, macroSplit } from "./macroScores";

describe("macroScore", () => {
  it.each([
    ["the goal met", 150, 150, 100],
    ["half the goal", 75, 150, 50],
    ["a quarter over", 187.5, 150, 75],
    ["double the goal", 300, 150, 0],
    ["more than double", 500, 150, 0],
    ["nothing eaten", 0, 150, 0],
    ["a goal of 0", 0, 0, 0],
    ["grams against a goal of 0", 80, 0, 0],
    ["a negative goal", 80, -10, 0],
    ["no goal", 80, undefined, 0],
  ])("%s: %s g of %s scores %s", (_case, grams, goal, expected) => {
    expect(macroScore(grams, goal)).toBe(expected);
  });
});

describe("macroSplit", () => {
  it.each([
    ["nothing eaten", [0, 0, 0], [33.3, 33.3, 33.4]],
    ["grams, not energy", [100, 300, 100], [20, 60, 20]],
    ["only fat", [0, 0, 40], [0, 0, 100]],
    ["a negative figure counts as none", [-50, 50, 50], [0, 50, 50]],
  ])("%s", (_case, [protein, carbs, fat], [p, c, f]) => {
    const shares = macroSplit(protein, carbs, fat);
    expect(shares.protein).toBeCloseTo(p);
    expect(shares.carbs).toBeCloseTo(c);
    expect(shares.fat).toBeCloseTo(f);
    expect(shares.protein + shares.carbs + shares.fat).toBeCloseTo(100);
  });

  it("stays finite for sums too large to add up", () => {
    for (const [protein, carbs] of [[Number.MAX_VALUE, Number.MAX_VALUE], [Number.POSITIVE_INFINITY, Number.POSITIVE_INFINITY]]) {
      const shares = macroSplit(protein, carbs, 0);
      expect(shares.protein).toBeCloseTo(50);
      expect(shares.carbs).toBeCloseTo(50);
      expect(shares.fat).toBeCloseTo(0);
    }
  });
});
