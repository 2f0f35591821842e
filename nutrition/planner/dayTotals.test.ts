import { describe, expect, it } from "vitest";
import type { PlanDay } from "../../core/records/foodLog";
import { goalFillPercent, planDayCalories } from "./dayTotals";

const meal = (calories: number) => ({ name: "x", calories });

describe("a day's calories", () => {
  it.each([
    ["no plan day", undefined, 0],
    ["a day of empty lists", { breakfast: [], lunch: [], dinner: [], snacks: [] }, 0],
    ["every list", { breakfast: [meal(350)], lunch: [meal(600), meal(150.4)], dinner: [meal(700)], snacks: [meal(95)] }, 1895.4],
    ["a day missing lists", { dinner: [meal(480)] }, 480],
    ["a list beyond the four slots", { lunch: [meal(200)], brunch: [meal(300)] }, 500],
    ["figures that are not finite numbers count as 0", { lunch: [meal(200), { name: "y", calories: Number.NaN }, { name: "z" } as never] }, 200],
  ])("%s: %f", (_, day, total) => {
    expect(planDayCalories(day as PlanDay | undefined)).toBeCloseTo(total, 9);
  });
});

describe("the bar against the calorie goal", () => {
  it.each([
    [0, 2000, 0],
    [500, 2000, 25],
    [2000, 2000, 100],
    [3100, 2000, 100],
    [500, 0, 0],
    [500, -100, 0],
    [500, Number.NaN, 0],
    [-50, 2000, 0],
  ])("%f kcal of a goal of %f fills %f %%", (total, goal, percent) => {
    expect(goalFillPercent(total, goal)).toBe(percent);
  });
});
