import { describe, expect, it } from "vitest";
import type { LogData, MealEntry } from "../core/records/foodLog";
import type { WorkoutEntry } from "../core/records/workouts";
import { defaultRecord } from "../core/records/schema";
import { calorieBalance, dayAdjustedGoals, greeting, loggingStreak, ringShare, tipPreview, weeklyProgress } from "./dashboardFigures";

const meal = (calories: number): MealEntry => ({ id: 1, name: "x", calories, protein: 0, carbs: 0, fat: 0, mealType: "Lunch" });
const workout = (caloriesBurned: number): WorkoutEntry => ({ id: 1, name: "Run", duration: 30, caloriesBurned });
const goals = (calories: number | undefined) => ({ ...defaultRecord("goals"), calories });

describe("greeting", () => {
  it.each([
    [0, "Good Morning"],
    [11, "Good Morning"],
    [12, "Good Afternoon"],
    [17, "Good Afternoon"],
    [18, "Good Evening"],
    [23, "Good Evening"],
  ])("at %i h says %s", (hour, text) => expect(greeting(hour)).toBe(text));
});

describe("dayAdjustedGoals", () => {
  it.each([
    ["a short night", 2000, 5.9, 1850],
    ["a long night", 2000, 10.5, 1925],
    ["exactly 6 hours", 2000, 6, 2000],
    ["exactly 10 hours", 2000, 10, 2000],
    ["a night of 0 hours", 2000, 0, 2000],
    ["a low goal after a short night", 1100, 5, 1000],
    ["a goal already below the floor", 800, 11, 1000],
    ["no goal after a short night", undefined, 5, undefined],
    ["no goal after a long night", undefined, 11, undefined],
  ])("%s: goal %s, %s h gives %s", (_case, goal, duration, expected) => {
    expect(dayAdjustedGoals(goals(goal), { duration }).calories).toBe(expected);
  });

  it("leaves everything but calories, and days without an entry, untouched", () => {
    const stored = goals(2000);
    expect(dayAdjustedGoals(stored, undefined)).toBe(stored);
    expect(dayAdjustedGoals(stored, { duration: 4 })).toEqual({ ...stored, calories: 1850 });
    expect(stored.calories).toBe(2000);
  });
});

describe("calorieBalance", () => {
  it.each([
    ["an empty day", [], [], { consumed: 0, burned: 0, left: 2000, share: 0 }],
    ["a half-eaten goal", [meal(600), meal(400)], [], { consumed: 1000, burned: 0, left: 1000, share: 50 }],
    ["more burned than eaten", [meal(300)], [workout(500)], { consumed: 300, burned: 500, left: 2200, share: 0 }],
    ["more eaten than the goal", [meal(2500)], [], { consumed: 2500, burned: 0, left: -500, share: 100 }],
    ["several workouts", [meal(0), meal(250)], [workout(0), workout(50)], { consumed: 250, burned: 50, left: 1800, share: 10 }],
  ])("%s", (_case, meals: MealEntry[], workouts: WorkoutEntry[], expected) => {
    expect(calorieBalance(meals, workouts, 2000)).toEqual(expected);
  });

  it.each([
    ["a goal of 0", 0, { consumed: 500, burned: 100, left: -400, share: 0 }],
    ["no goal", undefined, { consumed: 500, burned: 100, left: undefined, share: 0 }],
  ])("fills nothing against %s", (_case, goal, expected) => {
    expect(calorieBalance([meal(500)], [workout(100)], goal)).toEqual(expected);
  });
});

describe("ringShare", () => {
  it.each([
    [75, 150, 50],
    [300, 150, 100],
    [-5, 150, 0],
    [10, 0, 0],
    [10, Number.NaN, 0],
    [10, undefined, 0],
  ])("%s of %s is %s %%", (value, goal, share) => expect(ringShare(value, goal)).toBe(share));
});

describe("weeklyProgress", () => {
  // 2024-04-01 is a Monday; the week before ends on Sunday 2024-03-31.
  const logData: LogData = {
    "2024-03-31": { meals: [meal(999)] },
    "2024-04-01": { meals: [meal(500)] },
    "2024-04-03": { water: 3 },
    "2024-04-07": { meals: [meal(700), meal(300)] },
    "2024-04-08": { meals: [meal(999)] },
  };

  it.each(["2024-04-01", "2024-04-04", "2024-04-07"])("counts Monday to Sunday around %s", (day) => {
    expect(weeklyProgress(logData, day, 2000)).toEqual({ total: 1500, weeklyGoal: 14000, percentage: (1500 / 14000) * 100 });
  });

  it.each([
    [0, 0],
    [undefined, undefined],
  ])("gives 0 %% against a goal of %s", (goal, weeklyGoal) => {
    expect(weeklyProgress(logData, "2024-04-01", goal)).toEqual({ total: 1500, weeklyGoal, percentage: 0 });
  });
});

describe("loggingStreak", () => {
  const days = (...keys: string[]): LogData => Object.fromEntries(keys.map((key) => [key, { water: 1 }]));

  it.each([
    ["no entry today", days("2024-02-29"), 0],
    ["today only, yesterday missing", days("2024-03-01", "2024-02-28"), 1],
    ["across a leap-year month end", days("2024-03-01", "2024-02-29", "2024-02-28", "2024-02-26"), 3],
    ["a full run back to its first day", days("2024-03-01", "2024-02-29", "2024-02-28", "2024-02-27"), 4],
  ])("%s", (_case, logData, streak) => {
    expect(loggingStreak(logData, "2024-03-01")).toBe(streak);
  });

  it("counts empty entries, runs across the year end and stops at 365 days", () => {
    const logData: LogData = {};
    for (let i = 0; i < 400; i += 1) {
      const date = new Date(2024, 0, 1 - i, 12);
      logData[`${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, "0")}-${String(date.getDate()).padStart(2, "0")}`] = {};
    }
    expect(loggingStreak(logData, "2024-01-01")).toBe(365);
    expect(loggingStreak({ "2024-01-01": {}, "2023-12-31": { meals: [] } }, "2024-01-01")).toBe(2);
  });
});

describe("tipPreview", () => {
  it.each([
    [150, false, 150],
    [151, true, 153],
  ])("a tip of %i characters is cut: %s", (length, isTruncated, shownLength) => {
    const preview = tipPreview("a".repeat(length));
    expect(preview.isTruncated).toBe(isTruncated);
    expect(preview.text).toHaveLength(shownLength);
    if (isTruncated) expect(preview.text.endsWith("a...")).toBe(true);
  });
});
