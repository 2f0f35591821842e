import { afterEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../platform";
import type { WorkoutEntry } from "../records/workouts";
import { rootRecord } from "../store/rootRecords";
import { bindRecordsWith, writesOf } from "../testing/records";
import { addWorkout, removeWorkout } from "./workoutOperations";

const workout = (id: number): WorkoutEntry => ({ id, name: "HIIT", duration: 30, caloriesBurned: 450, type: "Cardio" });
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const DAY = "2024-05-02";

afterEach(() => setPlatformForTests(null));

describe("workout operations on the stored record", () => {
  it("adds the same exercise twice as two entries, and removing one leaves the other", async () => {
    const fake = await bindRecordsWith({ workoutLog: { "2024-05-01": [workout(9)] } });
    addWorkout(DAY, workout(1.25));
    addWorkout(DAY, workout(1.75));
    removeWorkout(DAY, 1.25);
    await settle();
    expect(rootRecord("workoutLog").get()).toEqual({ "2024-05-01": [workout(9)], [DAY]: [workout(1.75)] });
    // One commit, which touched the one day row only.
    expect(fake.state.commits.map((commit) => [Object.keys(commit.set), commit.remove])).toEqual([[[`workoutLog/${DAY}`], []]]);
  });

  it("keeps the day's row with an empty list after its last entry is removed", async () => {
    const fake = await bindRecordsWith({ workoutLog: { [DAY]: [workout(1)] } });
    removeWorkout(DAY, 1);
    await settle();
    expect(rootRecord("workoutLog").get()).toEqual({ [DAY]: [] });
    expect(Object.keys(fake.state.commits[0].set)).toEqual([`workoutLog/${DAY}`]);
    expect(fake.state.commits[0].remove).toEqual([]);
  });

  it("writes nothing when the id is not on that day", async () => {
    const fake = await bindRecordsWith({ workoutLog: { [DAY]: [workout(1)] } });
    removeWorkout("2024-05-01", 1);
    removeWorkout(DAY, 2);
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});
