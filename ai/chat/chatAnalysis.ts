import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayLogOf, type LogData, type MealEntry } from "../../core/dayLog/logData";
import { dayKey } from "../../core/store/dates";
import type { DayRecord, Goals } from "../../core/store/recordTypes";
import type { WorkoutEntry } from "../../core/entries/workoutEntry";
import { mealTotals } from "../../core/meals/mealTotals";
import { readNumber } from "../../core/numbers/readNumber";

// Goals are shown as stored (a typed text reads the same as the number).
function goalLines(goals: Partial<Goals> | undefined): string[] {
  const shown = (value: unknown) => String(value ?? 0);
  return [
    `- Calories: ${shown(goals?.calories)} kcal`,
    `- Protein: ${shown(goals?.protein)}g`,
    `- Carbs: ${shown(goals?.carbs)}g`,
    `- Fat: ${shown(goals?.fat)}g`,
  ];
}

export function workoutsOf(workoutLog: DayRecord | undefined, day: string): WorkoutEntry[] {
  const list = workoutLog?.[day];
  return Array.isArray(list) ? list : [];
}

export interface DayAnalysisInput {
  // The first line names the real today; the figures are those of the selected day.
  today: Date;
  goals: Partial<Goals> | undefined;
  meals: readonly MealEntry[];
  workouts: readonly WorkoutEntry[];
  locale?: string;
}

export function dayAnalysisText({ today, goals, meals, workouts, locale }: DayAnalysisInput): string {
  const date = today.toLocaleDateString(locale, { weekday: "long", month: "long", day: "numeric" });
  const eaten = mealTotals(meals);
  const minutes = workouts.reduce((sum, workout) => sum + readNumber(workout?.duration, "orZero"), 0);
  const burned = workouts.reduce((sum, workout) => sum + readNumber(workout?.caloriesBurned, "orZero"), 0);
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
  goals: Partial<Goals> | undefined;
  logData: LogData | undefined;
  workoutLog: DayRecord | undefined;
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
