import { describe, expect, it } from "vitest";
import { exerciseCatalogue } from "./exerciseCatalogue";
import { searchExercises } from "./exerciseSearch";

const names = (text: string) => searchExercises(text).map((exercise) => exercise.name);

describe("searchExercises", () => {
  it.each([
    ["run", ["Running (moderate)", "Crunches"]],
    ["RUN", ["Running (moderate)", "Crunches"]],
    ["ing", ["Running (moderate)", "Cycling (leisurely)", "Weightlifting (general)", "Walking (brisk)", "Swimming (freestyle)", "Jumping Rope", "Dancing", "Hiking", "Rowing Machine", "Kettlebell Swings", "Boxing (Sparring)", "Rock Climbing"]],
    ["(", ["Running (moderate)", "Cycling (leisurely)", "Weightlifting (general)", "Walking (brisk)", "Swimming (freestyle)", "Squats (bodyweight)", "Boxing (Sparring)"]],
    ["climb", ["Rock Climbing", "Stair Climber", "Mountain Climbers"]],
    ["-up", ["Push-ups", "Pull-ups"]],
    // The name only: "core" is a muscle and a word of descriptions, but no name has it.
    ["core", []],
    ["zzz", []],
  ])("%j → %j", (text, expected) => {
    expect(names(text)).toEqual(expected);
  });
});

describe("exerciseCatalogue", () => {
  it("numbers its entries ex_1 onwards in order, each with a known type and muscles", () => {
    exerciseCatalogue.forEach((exercise, index) => {
      expect(exercise.id).toBe(`ex_${index + 1}`);
      expect(["Cardio", "Strength", "Flexibility"]).toContain(exercise.type);
      expect(exercise.primaryMuscles.length).toBeGreaterThan(0);
      expect(exercise.caloriesPerKgPerHour).toBeGreaterThan(0);
    });
    expect(exerciseCatalogue.at(-1)?.id).toBe("ex_27");
  });
});
