import { describe, expect, it } from "vitest";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutEntry, WorkoutLog } from "../../core/records/workouts";
import { dayAnalysisText, weekAnalysisText } from "./chatAnalysis";

const goals: Goals = { calories: 2000, protein: 150, carbs: 250, fat: 70 };
const GOAL_LINES = ["- Calories: 2000 kcal", "- Protein: 150g", "- Carbs: 250g", "- Fat: 70g"];
const meal = (calories: number, protein = 0, carbs = 0, fat = 0): MealEntry => ({ id: 1, name: "m", mealType: "Lunch", calories, protein, carbs, fat });
const workout = (duration: number, caloriesBurned: number): WorkoutEntry => ({ id: 1, name: "w", duration, caloriesBurned });
// Thursday 2 May 2024, mid-morning local time.
const TODAY = new Date(2024, 4, 2, 10, 0);

describe("dayAnalysisText", () => {
  it("names today's date and sums the given day's meals and workouts unrounded", () => {
    const text = dayAnalysisText({
      today: TODAY,
      locale: "en-US",
      goals,
      meals: [meal(500.5, 20, 30.25, 10), meal(250, 10, 5)],
      workouts: [workout(30, 200), workout(15, 100.5)],
    });
    expect(text.split("\n")).toEqual([
      "Analyze my day for Thursday, May 2.",
      "",
      "My Goals:",
      ...GOAL_LINES,
      "",
      "Today's Food Intake:",
      "- Total Calories: 750.5 kcal",
      "- Protein: 30g",
      "- Carbs: 35.25g",
      "- Fat: 10g",
      "",
      "Today's Workouts:",
      "- 2 workout(s) for a total of 45 minutes.",
      "- Total Calories Burned: 300.5 kcal",
      "",
      "Please give me a brief analysis, tell me what I did well, and what I could improve tomorrow.",
    ]);
  });

  it("says so when no workout was logged, and counts an empty day as zeros", () => {
    const lines = dayAnalysisText({ today: TODAY, locale: "en-US", goals, meals: [], workouts: [] }).split("\n");
    expect(lines.slice(9, 16)).toEqual([
      "- Total Calories: 0 kcal",
      "- Protein: 0g",
      "- Carbs: 0g",
      "- Fat: 0g",
      "",
      "I didn't log any workouts today.",
      "",
    ]);
    expect(lines).toHaveLength(17);
  });

  // A goal left empty or unreadable is read as absent: the coach must not take it for 0.
  it("writes a missing goal as a dash", () => {
    const lines = dayAnalysisText({ today: TODAY, locale: "en-US", goals: { calories: 2000, fat: 0 }, meals: [], workouts: [] }).split("\n");
    expect(lines.slice(3, 7)).toEqual(["- Calories: 2000 kcal", "- Protein: —g", "- Carbs: —g", "- Fat: 0g"]);
  });

  it("writes the date in the given locale", () => {
    expect(dayAnalysisText({ today: TODAY, locale: "de-DE", goals, meals: [], workouts: [] })).toMatch(/^Analyze my day for Donnerstag, 2\. Mai\.\n/);
  });
});

describe("weekAnalysisText", () => {
  const week = (logData: LogData, workoutLog: WorkoutLog = {}) => weekAnalysisText({ today: TODAY, goals, logData, workoutLog }).split("\n");

  it("averages over the logged days only and counts workouts on all seven days", () => {
    const lines = week(
      {
        "2024-05-02": { meals: [meal(1000, 50, 100, 30), meal(501, 25, 0, 5)] },
        "2024-04-26": { meals: [meal(1800, 100, 200, 60)] },
        // Outside the window: the day after today and the eighth day back.
        "2024-05-03": { meals: [meal(9000)] },
        "2024-04-25": { meals: [meal(9000)] },
        // A day with water only is not logged.
        "2024-04-30": { meals: [], water: 3 },
      },
      { "2024-05-02": [workout(30, 200), workout(10, 50)], "2024-04-28": [workout(20, 100)], "2024-04-25": [workout(60, 500)] },
    );
    expect(lines).toEqual([
      "Analyze my last 7 days.",
      "",
      "My Daily Goals:",
      ...GOAL_LINES,
      "",
      "My Weekly Averages (2 days logged):",
      "- Avg. Daily Calories: 1651 kcal",
      "- Avg. Daily Protein: 88g",
      "- Avg. Daily Carbs: 150g",
      "- Avg. Daily Fat: 48g",
      "",
      "Total workouts this week: 3.",
      "",
      "Please provide an analysis of my week. How consistent was I with my goals? What were my successes and what should I focus on next week?",
    ]);
  });

  it("shows zeros when nothing was logged", () => {
    expect(week({}).slice(8, 14)).toEqual([
      "My Weekly Averages (0 days logged):",
      "- Avg. Daily Calories: 0 kcal",
      "- Avg. Daily Protein: 0g",
      "- Avg. Daily Carbs: 0g",
      "- Avg. Daily Fat: 0g",
      "",
    ]);
  });
});
