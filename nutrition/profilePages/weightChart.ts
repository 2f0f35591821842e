import type { WeightLog } from "../../core/records/body";
import { loggedWeights } from "./goalProgress";

export interface ChartBox {
  width: number;
  height: number;
  // Room kept free on every side for the dots and labels.
  inset: number;
}

export interface ChartPoint {
  day: string;
  weight: number;
  x: number;
  y: number;
}

export interface WeightChart {
  points: ChartPoint[];
  // The weight at the top and at the bottom of the plot.
  top: number;
  bottom: number;
  // Where the goal line runs; absent without a goal.
  goalY?: number;
}

const MS_PER_DAY = 24 * 60 * 60 * 1000;
const dayNumber = (key: string) => {
  const [year, month, day] = key.split("-").map(Number);
  return Math.round(Date.UTC(year, month - 1, day) / MS_PER_DAY);
};

// Weighings placed by their date (a gap of a week is wider than a gap of a day), heavier
// higher. The goal is kept inside the plot so the way left is visible; a flat line sits midway.
export function weightChart(weightLog: WeightLog, goalWeight: number | undefined, box: ChartBox): WeightChart {
  const logged = loggedWeights(weightLog);
  const goal = goalWeight !== undefined && goalWeight > 0 ? goalWeight : undefined;
  const weights = [...logged.map((entry) => entry.weight), ...(goal === undefined ? [] : [goal])];
  const top = Math.max(...weights);
  const bottom = Math.min(...weights);
  const plotWidth = box.width - 2 * box.inset;
  const plotHeight = box.height - 2 * box.inset;
  const firstDay = logged.length > 0 ? dayNumber(logged[0].day) : 0;
  const dayRange = logged.length > 1 ? dayNumber(logged[logged.length - 1].day) - firstDay : 0;
  const xOf = (day: string) => box.inset + (dayRange === 0 ? plotWidth / 2 : ((dayNumber(day) - firstDay) / dayRange) * plotWidth);
  const yOf = (weight: number) => box.inset + (top === bottom ? plotHeight / 2 : ((top - weight) / (top - bottom)) * plotHeight);
  return {
    points: logged.map(({ day, weight }) => ({ day, weight, x: xOf(day), y: yOf(weight) })),
    top,
    bottom,
    goalY: goal === undefined ? undefined : yOf(goal),
  };
}
