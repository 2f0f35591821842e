import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayLogOf } from "../../core/dayLog/logData";
import type { LogData, MealEntry } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutEntry, WorkoutLog } from "../../core/records/workouts";
import { dayKey } from "../../core/store/dates";
import { mealTotals } from "../../core/meals/mealTotals";
import { figureText } from "../client/figureText";

function goalLines(goals: Goals): string[] {
  return [
    `- Calories: ${figureText(goals.calories)} kcal`,
    `- Protein: ${figureText(goals.protein)}g`,
    `- Carbs: ${figureText(goals.carbs)}g`,
    `- Fat: ${figureText(goals.fat)}g`,
  ];
}

export function workoutsOf(workoutLog: WorkoutLog, day: string): WorkoutEntry[] {
  return workoutLog[day] ?? [];
}

export interface DayAnalysisInput {
  // The first line names the real today; the figures are those of the selected day.
  today: Date;
  goals: Goals;
  meals: readonly MealEntry[];
  workouts: readonly WorkoutEntry[];
  locale?: string;
}

export function dayAnalysisText({ today, goals, meals, workouts, locale }: DayAnalysisInput): string {
  const date = today.toLocaleDateString(locale, { weekday: "long", month: "long", day: "numeric" });
  const eaten = mealTotals(meals);
  const minutes = workouts.reduce((sum, workout) => sum + workout.duration, 0);
  const burned = workouts.reduce((sum, workout) => sum + workout.caloriesBurned, 0);
  const workoutLines =
    workouts.length > 0
      ? ["Today's Workouts:", `- ${workouts.length} workout(s) for a total of ${minutes} minutes.`, `- Total Calories Burned: ${burned} kcal`, ""]
      : ["I didn't log any workouts today.", ""];
  return [
    `Analyze my day for ${date}.`,
    "",
    "My Goals:",
    ...goalLines(goals),
    "",
    "Today's Food Intake:",
    `- Total Calories: ${eaten.calories} kcal`,
    `- Protein: ${eaten.protein}g`,
    `- Carbs: ${eaten.carbs}g`,
    `- Fat: ${eaten.fat}g`,
    "",
    ...workoutLines,
    "Please give me a brief analysis, tell me what I did well, and what I could improve tomorrow.",
  ].join("\n");
}

export interface WeekAnalysisInput {
  today: Date;
  goals: Goals;
  logData: LogData;
  workoutLog: WorkoutLog;
}

// Today and the six days before. Averages run over the days with at least one meal;
// workouts are counted on all seven days.
export function weekAnalysisText({ today, goals, logData, workoutLog }: WeekAnalysisInput): string {
  const days = Array.from({ length: 7 }, (_, back) => shiftDayKey(dayKey(today), -back));
  const loggedMeals = days.map((day) => dayLogOf(logData, day).meals).filter((meals) => meals.length > 0);
  const sums = mealTotals(loggedMeals.flat());
  const average = (sum: number) => (loggedMeals.length > 0 ? Math.round(sum / loggedMeals.length) : 0);
  const workoutCount = days.reduce((count, day) => count + workoutsOf(workoutLog, day).length, 0);
  return [
    "Analyze my last 7 days.",
    "",
    "My Daily Goals:",
    ...goalLines(goals),
    "",
    `My Weekly Averages (${loggedMeals.length} days logged):`,
    `- Avg. Daily Calories: ${average(sums.calories)} kcal`,
    `- Avg. Daily Protein: ${average(sums.protein)}g`,
    `- Avg. Daily Carbs: ${average(sums.carbs)}g`,
    `- Avg. Daily Fat: ${average(sums.fat)}g`,
    "",
    `Total workouts this week: ${workoutCount}.`,
    "",
    "Please provide an analysis of my week. How consistent was I with my goals? What were my successes and what should I focus on next week?",
  ].join("\n");
}
