import { describe, expect, it } from "vitest";
import type { WorkoutEntry, WorkoutLog } from "../records/workouts";
import { logWithoutWorkout, logWithWorkout } from "./workoutTransforms";

const workout = (id: number, name = `w${id}`): WorkoutEntry => ({ id, name, duration: 30, caloriesBurned: 100 });

describe("logWithWorkout", () => {
  it("appends to the day in the order added, creating the day when it has none, and leaves other days alone", () => {
    const log: WorkoutLog = { "2024-05-01": [workout(1)] };
    const once = logWithWorkout(log, "2024-05-02", workout(2));
    const twice = logWithWorkout(once, "2024-05-02", workout(3));
    expect(twice).toEqual({ "2024-05-01": [workout(1)], "2024-05-02": [workout(2), workout(3)] });
    expect(twice["2024-05-01"]).toBe(log["2024-05-01"]);
    expect(log).toEqual({ "2024-05-01": [workout(1)] });
  });
});

describe("logWithoutWorkout", () => {
  const log: WorkoutLog = { "2024-05-01": [workout(1)], "2024-05-02": [workout(2, "Yoga"), workout(3, "Yoga"), workout(2, "copy")] };

  it.each([
    ["takes every entry with that id from that day only", "2024-05-02", 2, { ...log, "2024-05-02": [workout(3, "Yoga")] }],
    ["keeps a day that lost its last entry, with an empty list", "2024-05-01", 1, { ...log, "2024-05-01": [] }],
  ])("%s", (_case, day, id, expected) => {
    expect(logWithoutWorkout(log, day, id)).toEqual(expected);
  });

  it.each([
    ["an id the day does not hold", "2024-05-02", 1],
    ["a day never logged", "2024-04-30", 1],
  ])("returns the same log for %s, so nothing is written", (_case, day, id) => {
    expect(logWithoutWorkout(log, day, id)).toBe(log);
  });
});
