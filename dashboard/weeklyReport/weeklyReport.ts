import { shiftDayKey } from "../../core/dayLog/dayKeys";
import type { LogData } from "../../core/records/foodLog";
import type { WeeklyReport } from "../../core/records/reports";
import type { WorkoutLog } from "../../core/records/workouts";
import { dayKey, weekStart } from "../../core/store/dates";

// What the Sunday summary shows; kept in memory only.
export interface WeeklyReportData {
  // Whole kcal per day that has at least one meal.
  avgCalories: number;
  totalWorkouts: number;
  // Day key of the Monday that starts the summarised week.
  weekOf: string;
}

export interface DueWeeklyReport {
  report: WeeklyReportData;
  // The marker to store: this week's Monday, so the report comes once a week.
  marker: string;
}

const SUNDAY = 0;

// The report to show now, or null. Only on a Sunday whose week has not had one yet, and
// only when the week before it has at least one day with a meal.
export function dueWeeklyReport(now: Date, shown: WeeklyReport, logData: LogData, workoutLog: WorkoutLog): DueWeeklyReport | null {
  const marker = dayKey(weekStart(now));
  if (shown.lastShown === marker || now.getDay() !== SUNDAY) return null;

  const weekOf = shiftDayKey(dayKey(now), -13);
  let calories = 0;
  let loggedDays = 0;
  let totalWorkouts = 0;
  for (let offset = 0; offset < 7; offset++) {
    const day = shiftDayKey(weekOf, offset);
    const meals = logData[day]?.meals ?? [];
    if (meals.length > 0) {
      loggedDays++;
      for (const meal of meals) calories += meal.calories;
    }
    totalWorkouts += workoutLog[day]?.length ?? 0;
  }
  if (loggedDays === 0) return null;
  return { marker, report: { avgCalories: Math.round(calories / loggedDays), totalWorkouts, weekOf } };
}
