import { describe, expect, it } from "vitest";
import type { AiLearningSettings } from "../../core/records/ai";
import type { MealEntry } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutEntry } from "../../core/records/workouts";
import { buildDataSummary, type SummaryRecords } from "./dataSummary";

const allOn = { foodLog: true, workoutLog: true, journal: true, goals: true };
const goals: Goals = { calories: 2200, protein: 150, carbs: 250, fat: 70 };
const meal = (calories: number): MealEntry => ({ id: 1, name: "m", mealType: "Lunch", calories, protein: 0, carbs: 0, fat: 0 });
const workout = (name: string, duration: number): WorkoutEntry => ({ id: 1, name, duration, caloriesBurned: 0 });

const records = (permissions: Partial<AiLearningSettings["dataPermissions"]> = allOn, rest: Partial<SummaryRecords> = {}): SummaryRecords => ({
  learning: { dataPermissions: permissions },
  goals,
  logData: {
    "2024-05-01": { meals: [meal(300.4), meal(200.2)], water: 3 },
    "2024-05-02": { water: 2 },
  },
  workoutLog: { "2024-05-01": [workout("Running", 30), workout("Yoga", 20)], "2024-05-02": [] },
  journal: {
    "2024-05-01": { mood: "tired", note: "Secret diary text" },
    "2024-05-02": { mood: null, note: "" },
    "2024-05-03": { mood: "happy", note: "" },
  },
  ...rest,
});

describe("buildDataSummary", () => {
  it("sends every permitted record in its fixed order, and never a journal note's text", () => {
    expect(buildDataSummary(records())).toBe(
      [
        "User Data Summary:",
        "",
        "**Goals:**",
        "- Calories: 2200, Protein: 150g, Carbs: 250g, Fat: 70g",
        "",
        "**Recent Food Log (2 days):**",
        "- 2024-05-01: 2 meals, ~501 kcal",
        "- 2024-05-02: 0 meals, ~0 kcal",
        "",
        "**Recent Workouts (2 days with workouts):**",
        "- 2024-05-01: Running (30 min)",
        "- 2024-05-01: Yoga (20 min)",
        "",
        "**Recent Journal Entries (3 days):**",
        "- 2024-05-01: Mood - tired. Note - Yes",
        "- 2024-05-02: Mood - N/A. Note - No",
        "- 2024-05-03: Mood - happy. Note - No",
        "",
      ].join("\n"),
    );
  });

  it("writes a goal that is not set as a dash", () => {
    const summary = buildDataSummary(records({ goals: true }, { goals: { calories: 2200, carbs: 0 } }));
    expect(summary).toContain("- Calories: 2200, Protein: —g, Carbs: 0g, Fat: —g\n");
  });

  it("sends only the heading line when every permission is off", () => {
    expect(buildDataSummary(records({ foodLog: false, workoutLog: false, journal: false, goals: false }))).toBe("User Data Summary:\n");
  });

  it("leaves out just the sections switched off", () => {
    const summary = buildDataSummary(records({ foodLog: true, workoutLog: false, journal: false, goals: false }));
    expect(summary).toBe("User Data Summary:\n\n**Recent Food Log (2 days):**\n- 2024-05-01: 2 meals, ~501 kcal\n- 2024-05-02: 0 meals, ~0 kcal\n");
  });

  it("takes the 30 days last written, in writing order rather than date order", () => {
    const days = Array.from({ length: 35 }, (_, i) => `2024-03-${String(i + 1).padStart(2, "0")}`);
    // Written out of date order: the oldest date came last.
    const journal = Object.fromEntries([...days.slice(1), days[0]].map((day) => [day, { mood: "happy", note: "" }]));
    const summary = buildDataSummary(records({ journal: true }, { journal }));
    const lines = summary.split("\n").filter((line) => line.startsWith("- 2024-03"));
    expect(summary).toContain("**Recent Journal Entries (30 days):**");
    expect(lines).toHaveLength(30);
    expect(lines[0]).toBe("- 2024-03-07: Mood - happy. Note - No");
    expect(lines[29]).toBe("- 2024-03-01: Mood - happy. Note - No");
  });
});
