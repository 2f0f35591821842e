import { describe, expect, it } from "vitest";
import type { LogData, MealEntry, MealPlan } from "../records/foodLog";
import { logWithMeal, logWithoutMeal, logWithWater, logWithYesterdayCopied, planWithMeal, planWithoutMeal } from "./mealTransforms";

const meal = (id: number, mealType: string = "Lunch", name = `meal ${id}`): MealEntry => ({
  id,
  name,
  calories: 100,
  protein: 1,
  carbs: 2,
  fat: 3,
  mealType,
});

describe("adding a meal", () => {
  it("creates the day with defaults, keeps water and appends in order", () => {
    const created = logWithMeal({}, "2024-05-02", meal(1));
    expect(created).toEqual({ "2024-05-02": { meals: [meal(1)], water: 0, lastWaterLogTime: null } });
    const existing: LogData = { "2024-05-02": { meals: [meal(1)], water: 3, lastWaterLogTime: "2024-05-02T08:00:00.000Z" } };
    const next = logWithMeal(existing, "2024-05-02", meal(2));
    expect(next["2024-05-02"]).toEqual({ meals: [meal(1), meal(2)], water: 3, lastWaterLogTime: "2024-05-02T08:00:00.000Z" });
    expect(existing["2024-05-02"].meals).toHaveLength(1);
  });

  it("reads a stored day that lacks its list as empty", () => {
    const next = logWithMeal({ "2024-05-02": { water: 2 } }, "2024-05-02", meal(1));
    expect(next["2024-05-02"]).toEqual({ meals: [meal(1)], water: 2, lastWaterLogTime: null });
  });

  it.each([
    ["Breakfast", "breakfast"],
    ["Dinner", "dinner"],
    ["Snacks", "snacks"],
    ["", "snacks"],
  ])("places a %j entry in the plan list %s of a new plan day", (mealType, list) => {
    const plan = planWithMeal({}, "2024-05-02", meal(7, mealType));
    const lists = { breakfast: [], lunch: [], dinner: [], snacks: [] };
    expect(plan).toEqual({ "2024-05-02": { ...lists, [list]: [meal(7, mealType)] } });
  });

  it("appends to an existing plan day, also one missing the list", () => {
    const plan: MealPlan = { "2024-05-02": { breakfast: [{ id: "p1", name: "Oats", calories: 300 }] } };
    const next = planWithMeal(plan, "2024-05-02", meal(5, "Breakfast"));
    expect(next["2024-05-02"].breakfast).toEqual([{ id: "p1", name: "Oats", calories: 300 }, meal(5, "Breakfast")]);
    expect(planWithMeal(plan, "2024-05-02", meal(6, "Lunch"))["2024-05-02"].lunch).toEqual([meal(6, "Lunch")]);
  });
});

describe("removing a meal", () => {
  const logData: LogData = { "2024-05-02": { meals: [meal(1), meal(2), meal(1)], water: 1, lastWaterLogTime: null } };

  it("removes every entry with the id and keeps an emptied day", () => {
    expect(logWithoutMeal(logData, "2024-05-02", 1)["2024-05-02"].meals).toEqual([meal(2)]);
    const emptied = logWithoutMeal({ d: { meals: [meal(3)], water: 4, lastWaterLogTime: null } }, "d", 3);
    expect(emptied).toEqual({ d: { meals: [], water: 4, lastWaterLogTime: null } });
  });

  it.each([
    ["an unknown id", "2024-05-02", 99],
    ["a day never logged", "2024-05-03", 1],
  ])("leaves the record itself unchanged for %s", (_, day, id) => {
    expect(logWithoutMeal(logData, day, id)).toBe(logData);
  });

  it("removes the id from every list of the plan day only", () => {
    const plan: MealPlan = {
      "2024-05-02": { breakfast: [meal(1)], lunch: [meal(2)], dinner: [], snacks: [meal(1)] },
      "2024-05-03": { lunch: [meal(1)] },
    };
    const next = planWithoutMeal(plan, "2024-05-02", 1);
    expect(next["2024-05-02"]).toEqual({ breakfast: [], lunch: [meal(2)], dinner: [], snacks: [] });
    expect(next["2024-05-03"]).toBe(plan["2024-05-03"]);
  });

  it.each([
    ["an id the plan day lacks", "2024-05-02", 42],
    ["a day without a plan", "2024-06-01", 1],
  ])("returns the same plan for %s, so nothing is written", (_, day, id) => {
    const plan: MealPlan = { "2024-05-02": { breakfast: [meal(1)], lunch: [] } };
    expect(planWithoutMeal(plan, day, id)).toBe(plan);
  });
});

describe("water", () => {
  it("sets the count and the time in UTC with milliseconds, keeping the meals", () => {
    const at = new Date(Date.UTC(2024, 4, 2, 9, 30, 5, 120));
    const next = logWithWater({ d: { meals: [meal(1)], water: 2, lastWaterLogTime: null } }, "d", 0, at);
    expect(next.d).toEqual({ meals: [meal(1)], water: 0, lastWaterLogTime: "2024-05-02T09:30:05.120Z" });
    expect(logWithWater({}, "d", 1, at).d).toEqual({ meals: [], water: 1, lastWaterLogTime: "2024-05-02T09:30:05.120Z" });
  });
});

describe("copying yesterday", () => {
  const counter = () => {
    let next = 1000;
    return () => next++;
  };

  it.each([
    [3, [meal(1, "Breakfast"), meal(2, "Lunch"), meal(3, "Dinner")]],
    [1, [meal(1, "Snacks")]],
  ])("copies %i entries after today's, with fresh ids and everything else unchanged", (count, source) => {
    const today = meal(9, "Lunch");
    const logData: LogData = {
      "2024-03-31": { meals: source, water: 6, lastWaterLogTime: null },
      "2024-04-01": { meals: [today], water: 2, lastWaterLogTime: null },
    };
    const { logData: next, copied } = logWithYesterdayCopied(logData, "2024-04-01", counter());
    expect(copied).toBe(count);
    const meals = next["2024-04-01"].meals!;
    expect(meals[0]).toBe(today);
    expect(meals.slice(1)).toEqual(source.map((m, i) => ({ ...m, id: 1000 + i })));
    expect(next["2024-04-01"].water).toBe(2);
  });

  it("copying twice doubles the entries, each with its own id", () => {
    const logData: LogData = { "2024-01-31": { meals: [meal(1), meal(2)], water: 0, lastWaterLogTime: null } };
    const makeId = counter();
    const once = logWithYesterdayCopied(logData, "2024-02-01", makeId).logData;
    const twice = logWithYesterdayCopied(once, "2024-02-01", makeId).logData;
    const ids = twice["2024-02-01"].meals!.map((m) => m.id);
    expect(ids).toEqual([1000, 1001, 1002, 1003]);
  });

  it.each([
    ["no day before", {}],
    ["an empty day before", { "2024-04-30": { meals: [], water: 5, lastWaterLogTime: null } }],
  ])("copies nothing from %s", (_, logData: LogData) => {
    const result = logWithYesterdayCopied(logData, "2024-05-01", counter());
    expect(result).toEqual({ logData, copied: 0 });
    expect(result.logData).toBe(logData);
  });
});
