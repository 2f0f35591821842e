import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import type { ChallengeEntry } from "../../core/records/achievements";
import type { DayLog, LogData, MealEntry } from "../../core/records/foodLog";
import type { WorkoutLog } from "../../core/records/workouts";
import { challengeOf } from "./challengeDefinitions";
import { challengeProgress, type ChallengeProgress, type ChallengeRecords } from "./challengeProgress";

const TODAY = "2025-03-10";
// The day `n` days before today.
const ago = (n: number) => shiftDayKey(TODAY, -n);

let nextId = 1;
const meal = (mealType: string, extra: Partial<MealEntry> = {}): MealEntry => ({
  id: nextId++,
  name: "Food",
  calories: 300,
  protein: 10,
  carbs: 30,
  fat: 10,
  mealType,
  ...extra,
});
const dayOf = (meals: MealEntry[], water = 0): DayLog => ({ meals, water, lastWaterLogTime: null });
const workouts = (...days: string[]): WorkoutLog =>
  Object.fromEntries(days.map((day, i) => [day, [{ id: i + 1, name: "Run", duration: 30, caloriesBurned: 300 }]]));
const fullDay = () => dayOf([meal("Breakfast"), meal("Lunch"), meal("Dinner")]);
const sugarDay = (...sugars: Array<number | undefined>) => dayOf(sugars.map((sugar) => meal("Lunch", sugar === undefined ? {} : { sugar })));
const costDay = (...costs: number[]) => dayOf(costs.map((cost) => meal("Lunch", { cost })));
const waterDays = (glasses: Record<string, number>): LogData =>
  Object.fromEntries(Object.entries(glasses).map(([day, water]) => [day, dayOf([], water)]));

const records = (changes: Partial<ChallengeRecords> = {}): ChallengeRecords => ({
  logData: {},
  workoutLog: {},
  goals: { sugar: 30, water: 6 },
  budgetSettings: { weekly: 50, monthly: 100 },
  ...changes,
});
const run = (startDate: string, extra: Partial<ChallengeEntry> = {}): ChallengeEntry => ({ startDate, progress: 0, isActive: true, ...extra });

function progressOf(id: string, entry: ChallengeEntry, given: ChallengeRecords, today = TODAY): ChallengeProgress {
  const definition = challengeOf(id);
  if (!definition) throw new Error(`no challenge ${id}`);
  return challengeProgress(definition, entry, given, today);
}

describe("days that count as soon as they are met", () => {
  it.each<[string, string, ChallengeEntry, ChallengeRecords, Partial<ChallengeProgress>]>([
    ["started today, nothing logged yet", "workout_5_days", run(TODAY), records(), { status: "running", metDays: 0, dayOfRun: 1 }],
    ["started today with today's workout", "workout_5_days", run(TODAY), records({ workoutLog: workouts(TODAY) }), { status: "running", metDays: 1, dayOfRun: 1 }],
    ["four days done, today still open", "workout_5_days", run(ago(4)), records({ workoutLog: workouts(ago(4), ago(3), ago(2), ago(1)) }), { status: "running", metDays: 4, dayOfRun: 5 }],
    ["the fifth workout today completes it", "workout_5_days", run(ago(4)), records({ workoutLog: workouts(ago(4), ago(3), ago(2), ago(1), TODAY) }), { status: "completed", metDays: 5, dayOfRun: 5 }],
    ["an empty day list is no workout", "workout_5_days", run(ago(1)), records({ workoutLog: { [ago(1)]: [] } }), { status: "failed", metDays: 0, missedDay: ago(1), missReason: "missed" }],
    ["a gap on day two fails it", "workout_5_days", run(ago(3)), records({ workoutLog: workouts(ago(3), ago(1), TODAY) }), { status: "failed", metDays: 1, missedDay: ago(2) }],
    ["a window long over and all met", "workout_5_days", run(ago(20)), records({ workoutLog: workouts(ago(20), ago(19), ago(18), ago(17), ago(16)) }), { status: "completed", metDays: 5, dayOfRun: 5 }],
    ["a workout before the start does not count", "workout_5_days", run(ago(1)), records({ workoutLog: workouts(ago(2), TODAY) }), { status: "failed", missedDay: ago(1) }],
    ["a start day after today (clock set back)", "workout_5_days", run(shiftDayKey(TODAY, 2)), records({ workoutLog: workouts(TODAY) }), { status: "running", metDays: 0, dayOfRun: 0 }],
    ["a start day that cannot be read", "workout_5_days", run(""), records({ workoutLog: workouts(TODAY) }), { status: "running", metDays: 0, dayOfRun: 0 }],
    ["breakfast, lunch and dinner today", "log_everything_14", run(TODAY), records({ logData: { [TODAY]: fullDay() } }), { status: "running", metDays: 1 }],
    ["snacks are no dinner", "log_everything_14", run(ago(1)), records({ logData: { [ago(1)]: dayOf([meal("Breakfast"), meal("Lunch"), meal("Snacks")]), [TODAY]: fullDay() } }), { status: "failed", metDays: 0, missedDay: ago(1) }],
    ["water at the goal yesterday, below it so far today", "hydration_7_days", run(ago(1)), records({ logData: waterDays({ [ago(1)]: 6, [TODAY]: 5 }) }), { status: "running", metDays: 1 }],
    ["water below the goal yesterday", "hydration_7_days", run(ago(1)), records({ logData: waterDays({ [ago(1)]: 5, [TODAY]: 9 }) }), { status: "failed", metDays: 0, missedDay: ago(1) }],
    ["no water goal stored reads as 8 glasses", "hydration_7_days", run(TODAY), records({ goals: {}, logData: waterDays({ [TODAY]: 7 }) }), { status: "running", metDays: 0 }],
    ["three check-ins, the last today", "mindful_eating_3", run(ago(2), { checkIns: [ago(2), ago(1), TODAY] }), records(), { status: "completed", metDays: 3 }],
    ["no check-in yesterday", "mindful_eating_3", run(ago(2), { checkIns: [ago(2), TODAY] }), records(), { status: "failed", metDays: 1, missedDay: ago(1) }],
  ])("%s", (_, id, entry, given, expected) => {
    expect(progressOf(id, entry, given)).toMatchObject(expected);
  });
});

describe("days that count once they have ended within a limit", () => {
  it.each<[string, string, ChallengeEntry, ChallengeRecords, Partial<ChallengeProgress>]>([
    ["within the sugar goal today: not counted yet", "no_sugar_7", run(TODAY), records({ logData: { [TODAY]: sugarDay(12) } }), { status: "running", metDays: 0, dayOfRun: 1 }],
    ["yesterday ended within, today too so far", "no_sugar_7", run(ago(1)), records({ logData: { [ago(1)]: sugarDay(10.1, 19.9), [TODAY]: sugarDay(5) } }), { status: "running", metDays: 1 }],
    ["a meal without a sugar figure counts 0", "no_sugar_7", run(ago(1)), records({ logData: { [ago(1)]: sugarDay(undefined, 30) } }), { status: "running", metDays: 1 }],
    ["going over today fails at once", "no_sugar_7", run(ago(1)), records({ logData: { [ago(1)]: sugarDay(10), [TODAY]: sugarDay(20, 10.5) } }), { status: "failed", metDays: 1, missedDay: TODAY, missReason: "over" }],
    ["a day that ended with no meals is missed", "no_sugar_7", run(ago(1)), records({ logData: { [ago(1)]: sugarDay() } }), { status: "failed", missedDay: ago(1), missReason: "missed" }],
    ["the last day is today: not complete until it ends", "no_sugar_7", run(ago(6)), records({ logData: Object.fromEntries([0, 1, 2, 3, 4, 5, 6].map((n) => [ago(n), sugarDay(5)])) }), { status: "running", metDays: 6, dayOfRun: 7 }],
    ["the last day ended yesterday", "no_sugar_7", run(ago(7)), records({ logData: Object.fromEntries([1, 2, 3, 4, 5, 6, 7].map((n) => [ago(n), sugarDay(5)])) }), { status: "completed", metDays: 7, dayOfRun: 7 }],
    ["no sugar goal stored reads as 30 g", "no_sugar_7", run(TODAY), records({ goals: {}, logData: { [TODAY]: sugarDay(30.1) } }), { status: "failed", missReason: "over" }],
    ["spending on day 30 still within", "budget_master_1_month", run(ago(29)), records({ logData: { [ago(29)]: costDay(60), [TODAY]: costDay(39.99) } }), { status: "running", metDays: 29, dayOfRun: 30, spent: expect.closeTo(99.99, 6) }],
    ["exactly the budget over a window that ended", "budget_master_1_month", run(ago(30)), records({ logData: { [ago(30)]: costDay(0.1, 0.2), [ago(2)]: costDay(99.7), [TODAY]: costDay(500) } }), { status: "completed", metDays: 30 }],
    ["going over the budget fails on that day", "budget_master_1_month", run(ago(5)), records({ logData: { [ago(5)]: costDay(70), [ago(3)]: costDay(30.01), [TODAY]: costDay(1) } }), { status: "failed", metDays: 2, missedDay: ago(3), missReason: "over" }],
    ["spending before the start does not count", "budget_master_1_month", run(ago(1)), records({ logData: { [ago(2)]: costDay(500), [ago(1)]: costDay(20) } }), { status: "running", metDays: 1, spent: 20 }],
    ["no monthly figure stored reads as €800", "budget_master_1_month", run(TODAY), records({ budgetSettings: {}, logData: { [TODAY]: costDay(700) } }), { status: "running", spent: 700 }],
  ])("%s", (_, id, entry, given, expected) => {
    expect(progressOf(id, entry, given)).toMatchObject(expected);
  });
});

describe("worked out from the records as they are now", () => {
  it("mends a failed run when the missed day is filled in later, and fails it again when a day is emptied", () => {
    const entry = run(ago(2));
    const before = records({ workoutLog: workouts(ago(2), TODAY) });
    expect(progressOf("workout_5_days", entry, before)).toMatchObject({ status: "failed", missedDay: ago(1) });
    const edited = records({ workoutLog: { ...before.workoutLog, ...workouts(ago(1)) } });
    expect(progressOf("workout_5_days", entry, edited)).toEqual({ status: "running", metDays: 3, dayOfRun: 3 });
    const emptied = records({ workoutLog: { ...edited.workoutLog, [ago(2)]: [] } });
    expect(progressOf("workout_5_days", entry, emptied)).toMatchObject({ status: "failed", missedDay: ago(2) });
  });

  it("takes a whole new log, as an imported backup brings it", () => {
    const entry = run(ago(13));
    const imported: LogData = Object.fromEntries(Array.from({ length: 14 }, (_, n) => [ago(n), fullDay()]));
    expect(progressOf("log_everything_14", entry, records())).toMatchObject({ status: "failed", missedDay: ago(13) });
    expect(progressOf("log_everything_14", entry, records({ logData: imported }))).toEqual({ status: "completed", metDays: 14, dayOfRun: 14 });
  });

  it("crosses a month end and a daylight-saving change day by day", () => {
    // 2025-03-30 is the spring change in much of Europe.
    const entry = run("2025-03-28");
    const given = records({ workoutLog: workouts("2025-03-28", "2025-03-29", "2025-03-30", "2025-03-31", "2025-04-01") });
    expect(progressOf("workout_5_days", entry, given, "2025-04-01")).toEqual({ status: "completed", metDays: 5, dayOfRun: 5 });
  });

  it("looks up only the window's days, never walking the whole log", () => {
    const read: string[] = [];
    const history = Object.fromEntries(Array.from({ length: 2000 }, (_, n) => [ago(n), costDay(1)]));
    const logData = new Proxy(history, {
      get(target, key) {
        if (typeof key === "string") read.push(key);
        return Reflect.get(target, key);
      },
      ownKeys() {
        throw new Error("the whole log was listed");
      },
    });
    const progress = progressOf("budget_master_1_month", run(ago(10)), records({ logData }));
    expect(progress).toMatchObject({ status: "running", metDays: 10, spent: 11 });
    expect(new Set(read)).toEqual(new Set(Array.from({ length: 11 }, (_, n) => ago(n))));
  });
});
