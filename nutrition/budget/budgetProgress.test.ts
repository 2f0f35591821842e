import { describe, expect, it } from "vitest";
import { budgetFigures, budgetProgress } from "./budgetProgress";

describe("budgetProgress", () => {
  it.each([
    ["€120 of €800", 120, 800, { percent: 15, ringShare: 15, isAboveBudget: false, isOverspent: false, difference: 680 }],
    ["€850 of €800", 850, 800, { percent: 106.25, ringShare: 100, isAboveBudget: true, isOverspent: true, difference: 50 }],
    ["exactly the budget", 800, 800, { percent: 100, ringShare: 100, isAboveBudget: false, isOverspent: false, difference: 0 }],
    ["nothing spent", 0, 800, { percent: 0, ringShare: 0, isAboveBudget: false, isOverspent: false, difference: 800 }],
    ["a budget of 0 fills nothing", 25, 0, { percent: 0, ringShare: 0, isAboveBudget: false, isOverspent: true, difference: 25 }],
    ["a negative budget fills nothing", 25, -100, { percent: 0, ringShare: 0, isAboveBudget: false, isOverspent: true, difference: 125 }],
    ["a refund below 0 leaves the ring empty", -5, 100, { percent: -5, ringShare: 0, isAboveBudget: false, isOverspent: false, difference: 105 }],
  ])("%s", (_, spent, monthly, expected) => {
    expect(budgetProgress(spent, monthly)).toEqual(expected);
  });

  it("is not over when costs add up to the budget through binary fractions", () => {
    const spent = 0.1 + 0.2;
    expect(spent).toBeGreaterThan(0.3);
    expect(budgetProgress(spent, 0.3)).toMatchObject({ isAboveBudget: false, isOverspent: false, difference: 0 });
  });
});

describe("budgetFigures", () => {
  it.each([
    [{ weekly: 100, monthly: 500 }, { weekly: 100, monthly: 500 }],
    [{}, { weekly: 200, monthly: 800 }],
    [{ monthly: 0 }, { weekly: 200, monthly: 0 }],
  ])("%j reads as %j", (settings, expected) => {
    expect(budgetFigures(settings)).toEqual(expected);
  });
});
