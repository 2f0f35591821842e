import { afterAll, describe, expect, it } from "vitest";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import type { WorkoutEntry, WorkoutLog } from "../../core/records/workouts";
import { dueWeeklyReport } from "./weeklyReport";

// Local days matter: late on a Sunday in Los Angeles it is already Monday in UTC, and
// 10 March 2024 there has only 23 hours. Set before the tables below make their dates.
const zone = process.env.TZ;
process.env.TZ = "America/Los_Angeles";
afterAll(() => {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

// Sunday 16 June 2024: this week began on Monday the 10th, the summarised one on the 3rd.
const sunday = (hour = 10, minute = 0) => new Date(2024, 5, 16, hour, minute);
const MARKER = "2024-06-10";
const WEEK_OF = "2024-06-03";

const meal = (calories: number): MealEntry => ({ id: calories, name: "Meal", calories, protein: 0, carbs: 0, fat: 0, mealType: "Lunch" });
const day = (...calories: number[]) => ({ meals: calories.map(meal), water: 0, lastWaterLogTime: null });
const workouts = (count: number): WorkoutEntry[] => Array.from({ length: count }, (_, id) => ({ id, name: "Run", duration: 30, caloriesBurned: 300 }));

// Three logged days totalling 6000 kcal and two workouts in the summarised week.
const LOG: LogData = { "2024-06-03": day(1500, 500), "2024-06-05": day(2500), "2024-06-09": day(1500) };
const WORKOUTS: WorkoutLog = { "2024-06-04": workouts(1), "2024-06-09": workouts(1) };

const never = { lastShown: null };

describe("the weekly report check", () => {
  it("on a Sunday summarises the week before this one and marks this week", () => {
    expect(dueWeeklyReport(sunday(), never, LOG, WORKOUTS)).toEqual({
      marker: MARKER,
      report: { avgCalories: 2000, totalWorkouts: 2, weekOf: WEEK_OF },
    });
  });

  it("counts only the Monday to Sunday of the week before", () => {
    const outside: LogData = { ...LOG, "2024-06-02": day(9000), "2024-06-10": day(9000), "2024-06-16": day(9000) };
    const moreWorkouts: WorkoutLog = { ...WORKOUTS, "2024-06-02": workouts(3), "2024-06-10": workouts(3), "2024-06-16": workouts(3) };
    expect(dueWeeklyReport(sunday(), never, outside, moreWorkouts)?.report).toEqual({ avgCalories: 2000, totalWorkouts: 2, weekOf: WEEK_OF });
  });

  it("averages over the days with a meal only, so a day with water but no meal does not count", () => {
    const log: LogData = { "2024-06-04": day(1800), "2024-06-05": { meals: [], water: 6, lastWaterLogTime: null }, "2024-06-06": { water: 2 } };
    expect(dueWeeklyReport(sunday(), never, log, {})?.report.avgCalories).toBe(1800);
  });

  it.each([
    ["a half upwards", [1000, 1001], 1001],
    ["below a half downwards", [1000, 1000, 1001], 1000],
  ])("rounds the average %s", (_case, days, average) => {
    const log: LogData = Object.fromEntries(days.map((calories, index) => [`2024-06-0${index + 3}`, day(calories)]));
    expect(dueWeeklyReport(sunday(), never, log, {})?.report.avgCalories).toBe(average);
  });

  it.each<[string, Date, { lastShown: string | null }, LogData, WorkoutLog]>([
    ["already shown this week", sunday(), { lastShown: MARKER }, LOG, WORKOUTS],
    ["a Saturday", new Date(2024, 5, 15, 23, 59), never, LOG, WORKOUTS],
    ["the Monday after", new Date(2024, 5, 17, 0, 0), never, LOG, WORKOUTS],
    ["a week without a day with a meal, workouts or not", sunday(), never, { "2024-06-04": day() }, WORKOUTS],
    ["an empty log", sunday(), never, {}, {}],
  ])("shows nothing on %s", (_case, now, shown, log, workoutLog) => {
    expect(dueWeeklyReport(now, shown, log, workoutLog)).toBeNull();
  });

  it("shows again in a later week, whatever week it was last shown in", () => {
    expect(dueWeeklyReport(sunday(), { lastShown: "2024-06-03" }, LOG, WORKOUTS)?.marker).toBe(MARKER);
  });

  it("goes by the local day: late on Sunday evening it is still Sunday", () => {
    expect(dueWeeklyReport(sunday(23, 30), never, LOG, WORKOUTS)?.report.weekOf).toBe(WEEK_OF);
  });

  it("counts calendar days across a clock change", () => {
    // Sunday 17 March 2024, just after midnight; the clocks went forward on the 10th.
    const log: LogData = { "2024-03-03": day(9000), "2024-03-04": day(1200), "2024-03-10": day(1400) };
    expect(dueWeeklyReport(new Date(2024, 2, 17, 0, 30), never, log, {})).toEqual({
      marker: "2024-03-11",
      report: { avgCalories: 1300, totalWorkouts: 0, weekOf: "2024-03-04" },
    });
  });
});
