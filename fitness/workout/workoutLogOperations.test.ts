import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { exerciseCatalogue, type Exercise } from "./exerciseCatalogue";
import { logAiWorkout, logExercise, logFitnessImport, NO_WEIGHT_MESSAGE } from "./workoutLogOperations";

const DAY = "2024-05-02";
const byName = (name: string) => exerciseCatalogue.find((exercise) => exercise.name === name) as Exercise;
const HIIT = byName("HIIT");
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const logged = () => rootRecord("workoutLog").get()[DAY] ?? [];
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

beforeEach(async () => {
  fake = await bindRecordsWith();
});
afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("logExercise", () => {
  it.each([
    ["30", 75, 30, 450],
    ["45", 75, 45, 675],
    ["45", "64.5", 45, 581],
  ])("HIIT for %j minutes at %j kg logs %s minutes and %s kcal", (duration, weight, minutes, kcal) => {
    expect(logExercise(DAY, HIIT, duration, weight)).toEqual({ type: "success", message: "HIIT added!" });
    expect(logged()).toEqual([expect.objectContaining({ name: "HIIT", type: "Cardio", duration: minutes, caloriesBurned: kcal })]);
  });

  it("gives each add of the same exercise its own id", () => {
    logExercise(DAY, HIIT, "30", 75);
    logExercise(DAY, HIIT, "30", 75);
    const [first, second] = logged();
    expect(first.id).not.toBe(second.id);
  });

  it.each([
    ["0", "Duration must be greater than 0."],
    ["-15", "Duration must be greater than 0."],
    ["", "Duration must be greater than 0."],
    ["half an hour", "Duration must be greater than 0."],
    ["1441", "Duration must be at most 1440 minutes (24 hours)."],
  ])("refuses a duration of %j and writes nothing", async (duration, message) => {
    expect(logExercise(DAY, HIIT, duration, 75)).toEqual({ type: "error", message });
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });

  it.each([[undefined], [0], [""], ["abc"]])("refuses a weight of %j, as it cannot estimate the burn", async (weight) => {
    expect(logExercise(DAY, HIIT, "30", weight)).toEqual({ type: "error", message: NO_WEIGHT_MESSAGE });
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});

describe("logAiWorkout", () => {
  it("logs the reply's name and burn with the minutes checked before asking", () => {
    expect(logAiWorkout(DAY, "Name: Morning Run, Calories: 350", "Easy run by the river", 0)).toEqual({ type: "success", message: "AI workout logged!" });
    expect(logged()).toEqual([
      { id: expect.any(Number), name: "Morning Run", caloriesBurned: 350, duration: 0, type: "AI Logged", description: "Easy run by the river" },
    ]);
  });

  it("refuses a reply without a calories figure, says why in the console and writes nothing", async () => {
    const logError = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(logAiWorkout(DAY, "Name: Morning Run", "Easy run", 30)).toEqual({
      type: "error",
      message: "AI response was not in the expected format. Please try again.",
    });
    expect(logError).toHaveBeenCalledWith("Failed to parse AI response:", "Name: Morning Run");
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});

describe("logFitnessImport", () => {
  it("logs the rings as one entry", () => {
    expect(logFitnessImport(DAY, { move: "550", exercise: "45", stand: "", steps: "" })).toEqual({
      type: "success",
      message: "Fitness data imported successfully!",
    });
    expect(logged()).toEqual([
      { id: expect.any(Number), name: "Apple Fitness Import", caloriesBurned: 550, duration: 45, description: "Stand: 0h, Steps: 0", type: "Fitness Data" },
    ]);
  });

  it("refuses a missing Exercise and writes nothing", async () => {
    expect(logFitnessImport(DAY, { move: "550", exercise: "", stand: "10", steps: "9000" })).toEqual({
      type: "error",
      message: "Exercise (min) must be greater than 0.",
    });
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});
