import { describe, expect, it } from "vitest";
import type { LogData } from "../../core/records/foodLog";
import { mealTypeShares } from "./mealTypeShares";

const DAYS = ["2025-01-14", "2025-01-15"];
const log = (...meals: Array<{ calories: number; mealType?: string }>): LogData => ({
  "2025-01-14": { meals: meals.map((meal, id) => ({ id, name: "x", protein: 0, carbs: 0, fat: 0, mealType: "Snacks", ...meal })) },
});

describe("mealTypeShares", () => {
  it("sorts the four types by calories, largest first, with their shares", () => {
    const shares = mealTypeShares(log({ calories: 300, mealType: "Breakfast" }, { calories: 900, mealType: "Dinner" }, { calories: 600, mealType: "Lunch" }, { calories: 200, mealType: "Dinner" }), DAYS);
    expect(shares!.map(({ mealType, calories, share }) => [mealType, calories, Math.round(share)])).toEqual([
      ["Dinner", 1100, 55],
      ["Lunch", 600, 30],
      ["Breakfast", 300, 15],
      ["Snacks", 0, 0],
    ]);
  });

  it.each([
    ["all equal", [["Snacks", 100], ["Dinner", 100], ["Lunch", 100], ["Breakfast", 100]], ["Breakfast", "Lunch", "Dinner", "Snacks"]],
    ["two tied behind a larger one", [["Snacks", 200], ["Dinner", 100], ["Lunch", 100]], ["Snacks", "Lunch", "Dinner", "Breakfast"]],
  ])("ties keep Breakfast, Lunch, Dinner, Snacks: %s", (_case, meals, order) => {
    const shares = mealTypeShares(log(...(meals as Array<[string, number]>).map(([mealType, calories]) => ({ mealType, calories }))), DAYS);
    expect(shares!.map((s) => s.mealType)).toEqual(order);
  });

  it("files a meal without a type as a snack and leaves other types out", () => {
    const logData: LogData = {
      "2025-01-15": { meals: [{ id: 1, name: "x", calories: 100, protein: 0, carbs: 0, fat: 0 } as never, { id: 2, name: "y", calories: 300, protein: 0, carbs: 0, fat: 0, mealType: "Brunch" }] },
    };
    expect(mealTypeShares(logData, DAYS)!.map((s) => [s.mealType, s.share])).toEqual([["Snacks", 100], ["Breakfast", 0], ["Lunch", 0], ["Dinner", 0]]);
  });

  it.each([
    ["no days logged", {}],
    ["only meals of 0 kcal", log({ calories: 0, mealType: "Lunch" })],
    ["only other types", log({ calories: 400, mealType: "Brunch" })],
    ["a negative entry cancelling the rest", log({ calories: -200, mealType: "Lunch" }, { calories: 0, mealType: "Dinner" })],
  ])("has nothing to share out with %s", (_case, logData) => {
    expect(mealTypeShares(logData as LogData, DAYS)).toBeNull();
  });

  it("reads only the days asked for", () => {
    expect(mealTypeShares(log({ calories: 500, mealType: "Lunch" }), ["2025-01-15"])).toBeNull();
  });
});
