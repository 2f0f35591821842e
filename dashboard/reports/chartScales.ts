// Scales shared by the charts. Every figure that reaches a drawing passes through here,
// so odd records (no goal, no entries, huge or negative sums) never draw NaN or Infinity.

export const finiteOr = (value: number, fallback: number) => (Number.isFinite(value) ? value : fallback);

// Headroom above the larger of the busiest column and the goal; 0 when both are 0
// (an empty scale: nothing can be placed on it).
export function calorieTop(values: readonly number[], goal: number | undefined): number {
  let highest = 0;
  for (const value of values) if (Number.isFinite(value) && value > highest) highest = value;
  const target = goal !== undefined && Number.isFinite(goal) && goal > 0 ? goal : 0;
  const top = 1.1 * Math.max(highest, target);
  return Number.isFinite(top) ? top : 0;
}

// A value's place on a scale from 0 to `top`, as a fraction 0..1; nothing on an empty scale.
export function fractionOf(value: number, top: number): number {
  if (!(top > 0) || !Number.isFinite(top) || !Number.isFinite(value)) return 0;
  return Math.min(1, Math.max(0, value / top));
}

export interface WeightAxis {
  bottom: number;
  top: number;
}

// From the lowest weight less the padding to the highest plus it: 1 kg while the
// weights lie within 2 kg of each other, else a tenth of their range. Null without weights.
export function weightAxis(weights: readonly (number | undefined)[]): WeightAxis | null {
  const known = weights.filter((weight): weight is number => weight !== undefined && Number.isFinite(weight));
  if (known.length === 0) return null;
  const lowest = Math.min(...known);
  const range = Math.max(...known) - lowest;
  if (!Number.isFinite(range)) return null;
  const padding = range < 2 ? 1 : 0.1 * range;
  return { bottom: lowest - padding, top: lowest + range + padding };
}

// Where a weight sits on the axis, 0 at the bottom and 1 at the top.
export function weightFraction(weight: number, axis: WeightAxis): number {
  const span = axis.top - axis.bottom;
  return span > 0 && Number.isFinite(span) ? finiteOr((weight - axis.bottom) / span, 0) : 0.5;
}

// The centre of column i of n across `width`, the first and last on the edges.
export function spreadX(index: number, count: number, width: number): number {
  return count > 1 ? (index / (count - 1)) * width : width / 2;
}

// A day's column is full at four workouts; more stay clipped to it, the hover text
// keeping the true count.
const WORKOUTS_FILLING_A_DAY = 4;
// A week's columns share a scale that is full at the busiest week, and at least at one
// workout a day, so a quiet year does not look like a busy one.
const WORKOUTS_FILLING_A_WEEK = 7;

export function workoutFractions(workouts: readonly number[], isWeekly: boolean): number[] {
  const full = isWeekly ? Math.max(WORKOUTS_FILLING_A_WEEK, ...workouts) : WORKOUTS_FILLING_A_DAY;
  return workouts.map((count) => Math.min(1, Math.max(0, count) / full));
}
