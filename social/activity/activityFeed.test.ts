import { afterEach, describe, expect, it } from "vitest";
import type { Achievement, Challenges } from "../../core/records/achievements";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import type { Journal } from "../../core/records/journal";
import type { WorkoutEntry, WorkoutLog } from "../../core/records/workouts";
import { buildActivityFeed, feedDate } from "./activityFeed";

const meal = (id: number): MealEntry => ({ id, name: `Meal ${id}`, calories: 300, protein: 10, carbs: 20, fat: 5, mealType: "Lunch" });
const workout = (id: number, name: string, duration: number): WorkoutEntry => ({ id, name, duration, caloriesBurned: 200, type: "Cardio" });

interface Records {
  logData?: LogData;
  workoutLog?: WorkoutLog;
  achievements?: Achievement[];
  journal?: Journal;
  challenges?: Challenges;
}
const build = (records: Records) =>
  buildActivityFeed(records.logData ?? {}, records.workoutLog ?? {}, records.achievements ?? [], records.journal ?? {}, records.challenges ?? {});
const feed = (records: Records) => build(records).firstItems(Number.POSITIVE_INFINITY);
const shown = (records: Records) => feed(records).map(({ id, emoji, action }) => [id, emoji, action]);

describe("what each record contributes", () => {
  it.each<[string, Records, string[][]]>([
    [
      "a day with meals counts them; a day whose meals were all removed, or that only holds water, gives nothing",
      { logData: { "2024-05-01": { meals: [meal(1), meal(2)], water: 0 }, "2024-05-02": { meals: [], water: 3 }, "2024-05-03": { water: 2 } } },
      [["log-2024-05-01", "🍽️", "Logged 2 meal(s)."]],
    ],
    [
      "each workout of a day, its stored name shown as typed",
      { workoutLog: { "2024-05-01": [workout(11.5, "Run &amp; Stretch", 45), workout(12, "Yoga", 30)], "2024-05-02": [] } },
      [
        ["workout-11.5", "💪", "Completed a 45 min workout: Run & Stretch."],
        ["workout-12", "💪", "Completed a 30 min workout: Yoga."],
      ],
    ],
    [
      "a badge by its name, an id this version does not know as a new achievement",
      { achievements: [{ id: "log_1_day", date: "2024-05-02T08:00:00.000Z" }, { id: "future_badge", date: "2024-05-01T08:00:00.000Z" }] },
      [
        ["ach-log_1_day", "🏆", "Unlocked Achievement: First Step!"],
        ["ach-future_badge", "🏆", "Unlocked Achievement: a new achievement!"],
      ],
    ],
    [
      "a journal day: a note wins over the mood's words but keeps its emoji; mood only tells the mood; neither gives nothing",
      {
        journal: {
          "2024-05-04": { note: "Long day", mood: "tired" },
          "2024-05-03": { note: "", mood: "strong" },
          "2024-05-02": { note: "Went &amp; came back", mood: null },
          "2024-05-01": { note: "", mood: null },
        },
      },
      [
        ["journal-2024-05-04", "😴", "Wrote a journal entry."],
        ["journal-2024-05-03", "💪", "Felt strong."],
        ["journal-2024-05-02", "📝", "Wrote a journal entry."],
      ],
    ],
    [
      "every completed run of a challenge, also of one that was cancelled or restarted since",
      {
        challenges: {
          workout_5_days: { startDate: "2024-05-01", progress: 0, isActive: true, completedAt: ["2024-04-10T18:00:00.000Z", "2024-04-20T18:00:00.000Z"] },
          no_sugar_7: { startDate: "2024-05-01", progress: 0, isActive: true },
          retired_challenge: { startDate: "2024-03-01", progress: 5, completedAt: ["2024-03-06T12:00:00.000Z"] },
        },
      },
      [
        ["challenge-workout_5_days-2", "🏅", "Completed the challenge: 5-Day Workout Streak!"],
        ["challenge-workout_5_days-1", "🏅", "Completed the challenge: 5-Day Workout Streak!"],
        ["challenge-retired_challenge-1", "🏅", "Completed a challenge!"],
      ],
    ],
  ])("%s", (_case, records, expected) => {
    expect(shown(records)).toEqual(expected);
  });

  it("is empty for empty records", () => {
    expect(feed({})).toEqual([]);
  });

  it("keeps ids unique when entries read without an id share one across days", () => {
    const ids = feed({ workoutLog: { "2024-05-01": [workout(0, "Walk", 20)], "2024-05-02": [workout(0, "Swim", 20)] } }).map((item) => item.id);
    expect(new Set(ids).size).toBe(2);
  });

  it("makes the same items when asked for them a few at a time", () => {
    const records: Records = {
      logData: { "2024-05-01": { meals: [meal(1)] }, "2024-05-02": { meals: [meal(2)] } },
      workoutLog: { "2024-05-01": [workout(0, "Walk", 20)], "2024-05-02": [workout(0, "Swim", 20), workout(0, "Row", 10)] },
    };
    const whole = feed(records);
    const stepwise = build(records);
    expect(stepwise.length).toBe(5);
    expect(stepwise.firstItems(2)).toEqual(whole.slice(0, 2));
    expect(stepwise.firstItems(0)).toEqual([]);
    expect(stepwise.firstItems(4)).toEqual(whole.slice(0, 4));
    expect(stepwise.firstItems(99)).toEqual(whole);
    expect(new Set(whole.map((item) => item.id)).size).toBe(5);
  });
});

describe("order", () => {
  const zone = process.env.TZ;
  afterEach(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  // East and west of UTC a day key read as UTC midnight would land inside the local day
  // (or the evening before) and swap these items.
  describe.each(["Pacific/Auckland", "America/New_York", "UTC"])("in %s", (tz) => {
    it("puts a badge of 09:30 today above today's meal and workout, and last night's below them", () => {
      process.env.TZ = tz;
      const at = (day: number, hours: number, minutes = 0) => new Date(2024, 4, day, hours, minutes).toISOString();
      const items = feed({
        logData: { "2024-05-01": { meals: [meal(1)] }, "2024-05-02": { meals: [meal(2)] } },
        workoutLog: { "2024-05-02": [workout(5, "HIIT", 30)] },
        achievements: [
          { id: "log_1_day", date: at(1, 23) },
          { id: "log_workout_1", date: at(2, 9, 30) },
        ],
      });
      expect(items.map((item) => item.id)).toEqual(["ach-log_workout_1", "log-2024-05-02", "workout-5", "ach-log_1_day", "log-2024-05-01"]);
    });
  });

  it("keeps the order of the steps and of the records for equal dates", () => {
    const moment = "2024-05-02T10:00:00.000Z";
    const items = feed({
      journal: { "2024-05-02": { note: "x", mood: null } },
      workoutLog: { "2024-05-02": [workout(9, "B", 10), workout(3, "A", 10)] },
      logData: { "2024-05-02": { meals: [meal(1)] } },
      challenges: { no_sugar_7: { startDate: "2024-04-20", progress: 7, completedAt: [moment] } },
      achievements: [
        { id: "log_7_days", date: moment },
        { id: "log_1_day", date: moment },
      ],
    });
    expect(items.map((item) => item.id)).toEqual([
      "ach-log_7_days",
      "ach-log_1_day",
      "challenge-no_sugar_7-1",
      "log-2024-05-02",
      "workout-9",
      "workout-3",
      "journal-2024-05-02",
    ]);
  });

  it("puts the newest day first whatever order the days are stored in", () => {
    const items = feed({
      logData: { "2024-05-03": { meals: [meal(1)] }, "2024-05-01": { meals: [meal(2)] }, "2024-05-02": { meals: [meal(3)] } },
      journal: { "2024-05-04": { note: "x", mood: null }, "2023-12-31": { note: "y", mood: null } },
    });
    expect(items.map((item) => item.date)).toEqual(["2024-05-04", "2024-05-03", "2024-05-02", "2024-05-01", "2023-12-31"]);
  });

  it("gathers a badge of midnight and a record under a timed key into their day", () => {
    const midnight = new Date(2024, 4, 2).toISOString();
    const records: Records = {
      logData: { "2024-05-02": { meals: [meal(1)] }, "2024-05-01": { meals: [meal(2)] }, [new Date(2024, 4, 2, 8).toISOString()]: { meals: [meal(3)] } },
      workoutLog: { "2024-05-02": [workout(4, "Row", 10)] },
      journal: { "2024-05-02": { note: "x", mood: null } },
      achievements: [{ id: "log_1_day", date: midnight }],
    };
    const items = feed(records);
    expect(items.map((item) => item.id)).toEqual([
      `log-${new Date(2024, 4, 2, 8).toISOString()}`,
      "log-2024-05-02",
      "workout-4",
      "ach-log_1_day",
      "journal-2024-05-02",
      "log-2024-05-01",
    ]);
    expect(build(records).length).toBe(items.length);
  });

  it("puts items whose date cannot be read last, with no moment to show", () => {
    const items = feed({
      achievements: [{ id: "log_1_day", date: "" }],
      logData: { "2020-01-01": { meals: [meal(1)] } },
      journal: { someday: { note: "x", mood: null } },
    });
    expect(items.map((item) => [item.id, feedDate(item.date)?.getTime() ?? null])).toEqual([
      ["log-2020-01-01", new Date(2020, 0, 1).getTime()],
      ["ach-log_1_day", null],
      ["journal-someday", null],
    ]);
  });
});
