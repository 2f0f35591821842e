import { describe, expect, it } from "vitest";
import type { DayLog, LogData, MealEntry } from "../../core/records/foodLog";
import { dayCost, highCostItems, monthSpending, weekSpending } from "./spending";

let nextId = 1;
const meal = (cost: number | undefined, name = `meal ${nextId}`): MealEntry => ({
  id: nextId++,
  name,
  calories: 100,
  protein: 1,
  carbs: 1,
  fat: 1,
  mealType: "Lunch",
  ...(cost === undefined ? {} : { cost }),
});
const day = (...costs: Array<number | undefined>): Partial<DayLog> => ({ meals: costs.map((cost) => meal(cost)), water: 0 });
const log = (days: Record<string, Array<number | undefined>>): LogData =>
  Object.fromEntries(Object.entries(days).map(([key, costs]) => [key, day(...costs)]));

describe("dayCost", () => {
  it.each<[string, Partial<DayLog> | undefined, number]>([
    ["several meals", day(2.5, 3.25), 5.75],
    ["missing and zero costs count 0", day(undefined, 0, 4), 4],
    ["a day without meals", { water: 3 }, 0],
    ["a day never logged", undefined, 0],
  ])("%s", (_, logged, expected) => {
    expect(dayCost(logged)).toBe(expected);
  });
});

describe("weekSpending and monthSpending", () => {
  // 2025-01-15 is a Wednesday; 2025-06-10 a Tuesday; 2025-01-01 a Wednesday; 2025-12-31 a Wednesday; 2028-02-29 a Tuesday.
  it.each<[string, string, Record<string, Array<number | undefined>>, { slots: number[]; total: number; average: number }, { total: number; average: number }]>([
    [
      "a Wednesday: Monday to Wednesday, the later Friday only in the month",
      "2025-01-15",
      { "2025-01-13": [6], "2025-01-14": [0], "2025-01-15": [1, 2], "2025-01-17": [4] },
      { slots: [6, 0, 3, 0, 0, 0, 0], total: 9, average: 3 },
      { total: 13, average: 13 / 15 },
    ],
    [
      "a week with no spending averages 0",
      "2025-01-15",
      { "2025-01-13": [0, undefined], "2025-01-02": [10] },
      { slots: [0, 0, 0, 0, 0, 0, 0], total: 0, average: 0 },
      { total: 10, average: 10 / 15 },
    ],
    [
      "the 10th with €120 spent that month",
      "2025-06-10",
      { "2025-06-01": [50], "2025-06-09": [40, 30], "2025-05-31": [99] },
      { slots: [70, 0, 0, 0, 0, 0, 0], total: 70, average: 35 },
      { total: 120, average: 12 },
    ],
    [
      "a Sunday counts the whole week, not the Monday after",
      "2025-01-19",
      { "2025-01-13": [7], "2025-01-19": [7], "2025-01-20": [100] },
      { slots: [7, 0, 0, 0, 0, 0, 7], total: 14, average: 2 },
      { total: 114, average: 6 },
    ],
    [
      "1 January: the week reaches into December, the month does not",
      "2025-01-01",
      { "2024-12-30": [5], "2024-12-31": [2], "2025-01-01": [1], "2024-12-01": [50] },
      { slots: [5, 2, 1, 0, 0, 0, 0], total: 8, average: 8 / 3 },
      { total: 1, average: 1 },
    ],
    [
      "31 December: the whole month, none of January",
      "2025-12-31",
      { "2025-12-01": [31], "2025-12-31": [31], "2026-01-01": [100], "2025-11-30": [100] },
      { slots: [0, 0, 31, 0, 0, 0, 0], total: 31, average: 31 / 3 },
      { total: 62, average: 2 },
    ],
    [
      "29 February of a leap year",
      "2028-02-29",
      { "2028-01-31": [7], "2028-02-01": [29], "2028-02-28": [10], "2028-02-29": [19], "2028-03-01": [50] },
      { slots: [10, 19, 0, 0, 0, 0, 0], total: 29, average: 14.5 },
      { total: 58, average: 2 },
    ],
  ])("%s", (_, reference, days, week, month) => {
    const logged = log(days);
    const spentThisWeek = weekSpending(logged, reference);
    expect(spentThisWeek.slots).toEqual(week.slots);
    expect(spentThisWeek.total).toBeCloseTo(week.total, 10);
    expect(spentThisWeek.average).toBeCloseTo(week.average, 10);
    const spentThisMonth = monthSpending(logged, reference);
    expect(spentThisMonth.total).toBeCloseTo(month.total, 10);
    expect(spentThisMonth.average).toBeCloseTo(month.average, 10);
  });

  // Years of logs must not slow the view: only the days of the week and month are read.
  it.each([
    ["week", (logged: LogData) => weekSpending(logged, "2025-01-15"), ["2025-01-13", "2025-01-14", "2025-01-15"]],
    ["month", (logged: LogData) => monthSpending(logged, "2024-02-10"), Array.from({ length: 29 }, (_, i) => `2024-02-${String(i + 1).padStart(2, "0")}`)],
  ])("the %s looks up only its own days", (_, compute, expected) => {
    const looked: string[] = [];
    const watched = new Proxy(log({ "2025-01-13": [1] }), {
      get(target, key, receiver) {
        if (typeof key === "string") looked.push(key);
        return Reflect.get(target, key, receiver);
      },
      ownKeys() {
        throw new Error("walked every day of the log");
      },
    });
    compute(watched);
    expect(looked).toEqual(expected);
  });
});

describe("highCostItems", () => {
  it("lists the five costliest meals of the whole log, costliest first, skipping costs of 0 or none", () => {
    const logged: LogData = {
      "2023-03-01": { meals: [meal(3, "Sushi"), meal(0, "Free coffee"), meal(undefined, "Home soup")] },
      "2025-01-10": { meals: [meal(12.5, "Steak"), meal(1, "Apple")] },
      "2024-07-04": { meals: [meal(8, "Burger"), meal(8, "Pizza"), meal(2, "Bagel")] },
      "2025-01-11": { meals: [meal(8, "Ramen")] },
      "2022-12-24": { meals: [meal(40, "Christmas dinner")] },
    };
    expect(highCostItems(logged).map((item) => [item.name, item.day, item.cost])).toEqual([
      ["Christmas dinner", "2022-12-24", 40],
      ["Steak", "2025-01-10", 12.5],
      // Equal costs: the later day first, then the order of the day.
      ["Ramen", "2025-01-11", 8],
      ["Burger", "2024-07-04", 8],
      ["Pizza", "2024-07-04", 8],
    ]);
  });

  it("gives the same list whatever order the days are stored in", () => {
    const entries = Object.entries(log({ "2024-01-01": [5, 5], "2024-01-02": [5], "2024-01-03": [9, 1], "2024-01-04": [5, 7, 5] }));
    const forward = highCostItems(Object.fromEntries(entries));
    const backward = highCostItems(Object.fromEntries([...entries].reverse()));
    expect(backward).toEqual(forward);
    expect(forward.map((item) => [item.day, item.cost])).toEqual([
      ["2024-01-03", 9],
      ["2024-01-04", 7],
      ["2024-01-04", 5],
      ["2024-01-04", 5],
      ["2024-01-02", 5],
    ]);
  });

  it.each([
    ["no log", {}, []],
    ["only free meals", log({ "2024-01-01": [0, undefined] }), []],
    ["fewer than five", log({ "2024-01-01": [2, 0], "2024-01-02": [3] }), [3, 2]],
    ["a day without its meal list", { "2024-01-01": { water: 2 }, "2024-01-02": day(4) }, [4]],
  ])("%s", (_, logged: LogData, costs) => {
    expect(highCostItems(logged).map((item) => item.cost)).toEqual(costs);
  });
});
