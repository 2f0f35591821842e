import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import type { WorkoutLog } from "../../core/records/workouts";
import { reportPeriods } from "./reportRange";
import { hoverText, periodLabels, reportColumns } from "./reportWindow";

const GOALS = { calories: 2000, protein: 100, carbs: 200, fat: 50 };
const meal = (calories: number, protein = 0, carbs = 0, fat = 0): MealEntry => ({ id: 1, name: "x", calories, protein, carbs, fat, mealType: "Lunch" });
const day = (...meals: MealEntry[]) => ({ meals, water: 0, lastWaterLogTime: null });
const workouts = (count: number) => Array.from({ length: count }, (_, id) => ({ id, name: "Run", duration: 30, caloriesBurned: 200 }));

// A Wednesday.
const TODAY = "2025-01-15";

describe("day columns", () => {
  it("sums each day's meals and counts its workouts; a day without entries is all zeros", () => {
    const logData: LogData = {
      [TODAY]: day(meal(500, 30, 40, 10), meal(250.5, 10, 20, 5)),
      "2025-01-10": day(meal(1800, 100, 200, 50)),
      // Outside the seven days.
      "2025-01-08": day(meal(9999, 999, 999, 999)),
      // A day written without its meal list.
      "2025-01-12": { water: 3 },
    };
    const workoutLog: WorkoutLog = { [TODAY]: workouts(2), "2025-01-09": workouts(5), "2025-01-01": workouts(3) };
    const columns = reportColumns(reportPeriods("days7", TODAY), logData, workoutLog, GOALS);
    expect(columns.map((c) => c.calories)).toEqual([0, 1800, 0, 0, 0, 0, 750.5]);
    expect(columns.map((c) => c.workouts)).toEqual([5, 0, 0, 0, 0, 0, 2]);
    expect(columns[6]).toMatchObject({ protein: 40, carbs: 60, fat: 15 });
    expect(columns[1].scores).toEqual({ protein: 100, carbs: 100, fat: 100 });
    expect(columns[0].scores).toEqual({ protein: 0, carbs: 0, fat: 0 });
  });
});

describe("week columns of the year range", () => {
  const periods = reportPeriods("year", TODAY);
  const firstMonday = periods[0].first;

  it("sum whole weeks, the week holding the day a year back included, and stop at today", () => {
    const logData: LogData = {
      // Before the first Monday: not in the range.
      [shiftDayKey(firstMonday, -1)]: day(meal(5000)),
      // The first week, before the day 364 days back (a Wednesday, as today is).
      [firstMonday]: day(meal(1000)),
      [shiftDayKey(firstMonday, 6)]: day(meal(700)),
      "2025-01-13": day(meal(300)),
      [TODAY]: day(meal(200)),
      // Later this week: the future is not read.
      "2025-01-17": day(meal(4000)),
    };
    const workoutLog: WorkoutLog = { [shiftDayKey(firstMonday, 1)]: workouts(3), [shiftDayKey(firstMonday, 2)]: workouts(1), "2025-01-14": workouts(2) };
    const columns = reportColumns(periods, logData, workoutLog, GOALS);
    expect(columns[0].calories).toBe(1700);
    expect(columns[0].workouts).toBe(4);
    expect(columns.at(-1)!.calories).toBe(500);
    expect(columns.at(-1)!.workouts).toBe(2);
    expect(columns.slice(1, -1).every((c) => c.calories === 0 && c.workouts === 0)).toBe(true);
  });

  it("score a week as the mean of its days' scores, over the days so far in the current week", () => {
    const logData: LogData = {
      // A perfect day and an empty one: 50, not the score of the week's mean grams.
      [periods[10].first]: day(meal(2000, 100, 200, 50)),
      // A feast and a fast that average out to the goal still score low.
      [periods[20].first]: day(meal(4000, 200, 400, 100)),
      // Monday to Wednesday of this week: one perfect day of three.
      "2025-01-13": day(meal(2000, 100, 200, 50)),
    };
    const columns = reportColumns(periods, logData, {}, GOALS);
    expect(columns[10].scores.protein).toBeCloseTo(100 / 7);
    expect(columns[20].scores).toEqual({ protein: 0, carbs: 0, fat: 0 });
    expect(columns.at(-1)!.scores.fat).toBeCloseTo(100 / 3);
  });
});

describe("labels", () => {
  it("names the seven days by their short weekday and adds nothing to their hover texts", () => {
    const labels = periodLabels(reportPeriods("days7", TODAY), "days7", 10, "en-US");
    expect(labels.map((l) => l.axis)).toEqual(["Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"]);
    expect(hoverText(labels[0], "3 workout(s)")).toBe("3 workout(s)");
  });

  it.each([
    ["days30", 10],
    ["days30", 5],
    ["days90", 10],
    ["days90", 5],
  ] as const)("%s with at most %i labels: thinned evenly from today, which is always labelled", (range, maxLabels) => {
    const labels = periodLabels(reportPeriods(range, TODAY), range, maxLabels, "en-US");
    const shown = labels.flatMap((label, index) => (label.axis ? [index] : []));
    expect(shown.length).toBeLessThanOrEqual(maxLabels);
    expect(shown.length).toBeGreaterThanOrEqual(maxLabels - 1);
    expect(shown.at(-1)).toBe(labels.length - 1);
    expect(labels.at(-1)!.axis).toBe("Jan 15");
    const gaps = new Set(shown.slice(1).map((index, position) => index - shown[position]));
    expect(gaps.size).toBe(1);
    // Every column still says which day it is when hovered.
    expect(hoverText(labels.at(-1)!, "200 kcal")).toBe("Wed, Jan 15: 200 kcal");
  });

  it("puts month names under the weeks that hold a month's 1st, and the week's Monday in the hover text", () => {
    const periods = reportPeriods("year", TODAY);
    const labels = periodLabels(periods, "year", 12, "en-US");
    const named = labels.flatMap((label, index) => (label.axis ? [[periods[index].first, label.axis]] : []));
    // 2024-01-15 starts the range; the 1st of every later month falls in a labelled week.
    expect(named).toEqual([
      ["2024-01-29", "Feb"],
      ["2024-02-26", "Mar"],
      ["2024-04-01", "Apr"],
      ["2024-04-29", "May"],
      ["2024-05-27", "Jun"],
      ["2024-07-01", "Jul"],
      ["2024-07-29", "Aug"],
      ["2024-08-26", "Sep"],
      ["2024-09-30", "Oct"],
      ["2024-10-28", "Nov"],
      ["2024-11-25", "Dec"],
      ["2024-12-30", "Jan"],
    ]);
    expect(labels[0].hover).toBe("Week of Jan 15, 2024");
    const fewer = periodLabels(periods, "year", 5, "en-US").filter((label) => label.axis);
    expect(fewer.length).toBeLessThanOrEqual(5);
    expect(fewer.at(-1)!.axis).toBe("Jan");
  });
});
