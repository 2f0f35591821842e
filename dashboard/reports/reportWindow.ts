import { dayLogOf } from "../../core/dayLog/logData";
import { mealTotals } from "../../core/meals/mealTotals";
import type { LogData } from "../../core/records/foodLog";
import type { Goals } from "../../core/records/profile";
import type { WorkoutLog } from "../../core/records/workouts";
import { dateFormat, parseDayKey } from "../../core/store/dates";
import { dayMacroScores, type MacroScores } from "./macroScores";
import type { ReportPeriod, ReportRangeKey } from "./reportRange";

// The figures of one column: sums over its days, and macro scores averaged over them.
export interface ReportColumn {
  calories: number;
  protein: number;
  carbs: number;
  fat: number;
  workouts: number;
  scores: MacroScores;
}

const bounded = (sum: number) => (Number.isNaN(sum) ? 0 : Math.min(Number.MAX_VALUE, Math.max(-Number.MAX_VALUE, sum)));

// Reads only the days of the periods, never the whole history.
export function reportColumns(periods: readonly ReportPeriod[], logData: LogData, workoutLog: WorkoutLog, goals: Goals): ReportColumn[] {
  return periods.map(({ days }) => {
    const column: ReportColumn = { calories: 0, protein: 0, carbs: 0, fat: 0, workouts: 0, scores: { protein: 0, carbs: 0, fat: 0 } };
    for (const day of days) {
      const totals = mealTotals(dayLogOf(logData, day).meals);
      column.calories += totals.calories;
      column.protein += totals.protein;
      column.carbs += totals.carbs;
      column.fat += totals.fat;
      const workouts = workoutLog[day];
      column.workouts += Array.isArray(workouts) ? workouts.length : 0;
      const scores = dayMacroScores(totals, goals);
      column.scores.protein += scores.protein;
      column.scores.carbs += scores.carbs;
      column.scores.fat += scores.fat;
    }
    // Sums too large to add stay the largest figure rather than Infinity.
    for (const field of ["calories", "protein", "carbs", "fat"] as const) column[field] = bounded(column[field]);
    // A week's consistency is the mean of its days' scores: a week of feasts and fasts
    // that averages out to the goal is not consistent.
    const count = Math.max(1, days.length);
    column.scores = { protein: column.scores.protein / count, carbs: column.scores.carbs / count, fat: column.scores.fat / count };
    return column;
  });
}

export interface PeriodLabel {
  // The period's first day: a column keeps its element (and eases its height) while
  // the same period stays on the chart.
  key: string;
  // Under the column; empty where labels are thinned out.
  axis: string;
  // Opens the column's hover text; empty in the seven-day range, whose texts stand alone.
  hover: string;
}

// Keeps every step-th index counted back from the newest, so today is always labelled.
function thinned(indexes: readonly number[], maxLabels: number): Set<number> {
  const step = Math.max(1, Math.ceil(indexes.length / Math.max(1, maxLabels)));
  return new Set(indexes.filter((_, position) => (indexes.length - 1 - position) % step === 0));
}

// Labels of the columns: weekday names for a week of days, dates for longer ranges,
// month names under the weeks that hold a month's 1st for a year.
export function periodLabels(periods: readonly ReportPeriod[], range: ReportRangeKey, maxLabels: number, locale?: string): PeriodLabel[] {
  const dateOf = (key: string) => parseDayKey(key);
  if (range === "days7") {
    const weekday = dateFormat(locale, { weekday: "short" });
    return periods.map(({ first }) => ({ key: first, axis: weekday.format(dateOf(first)), hover: "" }));
  }
  if (range !== "year") {
    const shown = thinned(
      periods.map((_, index) => index),
      maxLabels,
    );
    const axisDate = dateFormat(locale, { month: "short", day: "numeric" });
    const hoverDate = dateFormat(locale, { weekday: "short", month: "short", day: "numeric" });
    return periods.map(({ first }, index) => ({
      key: first,
      axis: shown.has(index) ? axisDate.format(dateOf(first)) : "",
      hover: hoverDate.format(dateOf(first)),
    }));
  }
  // A week holds a month's 1st when its Sunday falls in another month than its Monday, or it starts on the 1st.
  const monthName = dateFormat(locale, { month: "short" });
  const monthStarts = new Map<number, string>();
  periods.forEach(({ first }, index) => {
    const monday = dateOf(first);
    const sunday = new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() + 6, 12);
    const month = monday.getDate() === 1 ? monday : sunday.getMonth() !== monday.getMonth() ? sunday : null;
    if (month) monthStarts.set(index, monthName.format(month));
  });
  const shown = thinned([...monthStarts.keys()], maxLabels);
  const weekDate = dateFormat(locale, { year: "numeric", month: "short", day: "numeric" });
  return periods.map(({ first }, index) => ({
    key: first,
    axis: shown.has(index) ? (monthStarts.get(index) ?? "") : "",
    hover: `Week of ${weekDate.format(dateOf(first))}`,
  }));
}

// The column's hover text: the chart's own text, after the period for longer ranges.
export const hoverText = (label: PeriodLabel, text: string) => (label.hover ? `${label.hover}: ${text}` : text);
