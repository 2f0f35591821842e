import { shiftDayKey } from "../core/dayLog/dayKeys";
import type { SleepEntry } from "../core/records/body";
import type { LogData, MealEntry } from "../core/records/foodLog";
import type { Goals } from "../core/records/profile";
import type { WorkoutEntry } from "../core/records/workouts";
import { dayKey, parseDayKey, weekStart } from "../core/store/dates";

export function greeting(hour: number): string {
  if (hour < 12) return "Good Morning";
  if (hour < 18) return "Good Afternoon";
  return "Good Evening";
}

const CALORIE_FLOOR = 1000;

// Short or long nights lower the day's calorie target; the stored goals stay as they
// are, and a goal that is not set stays unset.
export function dayAdjustedGoals(goals: Goals, sleep: SleepEntry | undefined): Goals {
  const hours = sleep?.duration ?? 0;
  const goal = goals.calories;
  if (goal === undefined) return goals;
  if (hours > 0 && hours < 6) return { ...goals, calories: Math.max(CALORIE_FLOOR, goal - 150) };
  if (hours > 10) return { ...goals, calories: Math.max(CALORIE_FLOOR, goal - 75) };
  return goals;
}

const clampPercent = (value: number) => Math.min(100, Math.max(0, value));

// Share of the goal filled, 0..100; a goal of 0 (or none) fills nothing.
export function ringShare(value: number, goal: number | undefined): number {
  return goal !== undefined && goal > 0 ? clampPercent((value / goal) * 100) : 0;
}

export interface CalorieBalance {
  consumed: number;
  burned: number;
  // Unknown without a goal.
  left: number | undefined;
  share: number;
}

const caloriesOf = (meals: readonly MealEntry[]) => meals.reduce((sum, meal) => sum + meal.calories, 0);

export function calorieBalance(meals: readonly MealEntry[], workouts: readonly WorkoutEntry[], adjustedGoal: number | undefined): CalorieBalance {
  const consumed = caloriesOf(meals);
  const burned = workouts.reduce((sum, workout) => sum + workout.caloriesBurned, 0);
  return {
    consumed,
    burned,
    left: adjustedGoal === undefined ? undefined : adjustedGoal - consumed + burned,
    share: ringShare(consumed - burned, adjustedGoal),
  };
}

export interface WeeklyProgress {
  total: number;
  // Unknown without a daily goal.
  weeklyGoal: number | undefined;
  percentage: number;
}

// The Monday-to-Sunday week holding the selected day, against seven times the stored goal.
export function weeklyProgress(logData: LogData, selectedDay: string, calorieGoal: number | undefined): WeeklyProgress {
  const monday = dayKey(weekStart(selectedDay));
  let total = 0;
  for (let offset = 0; offset < 7; offset += 1) total += caloriesOf(logData[shiftDayKey(monday, offset)]?.meals ?? []);
  const weeklyGoal = calorieGoal === undefined ? undefined : calorieGoal * 7;
  return { total, weeklyGoal, percentage: weeklyGoal !== undefined && weeklyGoal > 0 ? (total / weeklyGoal) * 100 : 0 };
}

const STREAK_LOOKBACK_DAYS = 364;

// Days in a row with any food-log entry, ending today; a day counts whatever it holds.
export function loggingStreak(logData: LogData, today: string): number {
  const has = (key: string) => Object.prototype.hasOwnProperty.call(logData, key);
  if (!has(today)) return 0;
  // One date walked back a day at a time, at noon so a clock change cannot skip a day.
  const day = parseDayKey(today);
  day.setHours(12);
  let streak = 1;
  for (; streak <= STREAK_LOOKBACK_DAYS; streak += 1) {
    day.setDate(day.getDate() - 1);
    if (!has(dayKey(day))) break;
  }
  return streak;
}

export const TIP_PREVIEW_LENGTH = 150;

export function tipPreview(text: string): { text: string; isTruncated: boolean } {
  if (text.length <= TIP_PREVIEW_LENGTH) return { text, isTruncated: false };
  return { text: `${text.slice(0, TIP_PREVIEW_LENGTH)}...`, isTruncated: true };
}
