import { describe, expect, it } from "vitest";
import type { WorkoutEntry } from "../../core/records/workouts";
import { exerciseCatalogue } from "./exerciseCatalogue";
import { exerciseEntry, workoutDetailLine } from "./workoutEntries";

const entry = (fields: Partial<WorkoutEntry>): WorkoutEntry => ({ id: 1, name: "w", duration: 30, caloriesBurned: 100, ...fields });

describe("workoutDetailLine", () => {
  it.each([
    [{ primaryMuscles: ["Lats", "Shoulders", "Core", "Legs"], description: "Swim." }, "30 minutes - Lats, Shoulders, Core"],
    [{ primaryMuscles: ["Abs"] }, "30 minutes - Abs"],
    [{ primaryMuscles: [], description: "Stand: 12h, Steps: 8500" }, "30 minutes - Stand: 12h, Steps: 8500"],
    [{ description: "Fish &amp; chips run" }, "30 minutes - Fish & chips run"],
    [{ description: "" }, "30 minutes"],
    [{ duration: 22.5 }, "22.5 minutes"],
  ])("%j → %j", (fields, line) => {
    expect(workoutDetailLine(entry(fields))).toBe(line);
  });
});

describe("exerciseEntry", () => {
  it("copies the catalogue fields but not the catalogue id, and does not share the muscle list", () => {
    const yoga = exerciseCatalogue[5];
    const made = exerciseEntry(yoga, 30, 94, 1714636800000.25);
    expect(made).toEqual({
      id: 1714636800000.25,
      name: "Yoga",
      duration: 30,
      caloriesBurned: 94,
      type: "Flexibility",
      description: "Improves flexibility, balance, and strength through various poses.",
      caloriesPerKgPerHour: 2.5,
      primaryMuscles: ["Core", "Full Body"],
    });
    expect(made.primaryMuscles).not.toBe(yoga.primaryMuscles);
  });
});
