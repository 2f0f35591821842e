import { shiftDayKey } from "../../core/dayLog/dayKeys";
import type { WeightLog } from "../../core/records/body";
import type { ReportPeriod } from "./reportRange";

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

// The weighed days, oldest first. Sorted once per change of the log, so the charts can
// look up the weight before a range without walking the history.
export function sortedWeightDays(weightLog: WeightLog): string[] {
  return Object.keys(weightLog)
    .filter((day) => DAY_KEY.test(day) && Number.isFinite(weightLog[day]))
    .sort();
}

// The most recent weight on or before `lastDay`, else the profile's.
export function weightOnOrBefore(weightLog: WeightLog, sortedDays: readonly string[], lastDay: string, profileWeight: number | undefined): number | undefined {
  let low = 0;
  let high = sortedDays.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (sortedDays[middle] <= lastDay) low = middle + 1;
    else high = middle;
  }
  return low > 0 ? weightLog[sortedDays[low - 1]] : profileWeight;
}

// The weight each period ends with: it starts from the weight known the day before the
// range (else the profile's), and a weighed day replaces it. Undefined while no weight is known.
export function periodWeights(
  weightLog: WeightLog,
  sortedDays: readonly string[],
  periods: readonly ReportPeriod[],
  profileWeight: number | undefined,
): (number | undefined)[] {
  if (periods.length === 0) return [];
  let weight = weightOnOrBefore(weightLog, sortedDays, shiftDayKey(periods[0].first, -1), profileWeight);
  return periods.map(({ days }) => {
    for (const day of days) {
      const logged = weightLog[day];
      if (typeof logged === "number" && Number.isFinite(logged)) weight = logged;
    }
    return weight;
  });
}

export type WeightHistory =
  | { kind: "tooFew" }
  | { kind: "stable" }
  // Points in a 100 by 100 box, y growing downwards.
  | { kind: "line"; points: { x: number; y: number }[]; lowest: number; highest: number };

// The whole history, evenly spaced by position rather than by date.
export function weightHistory(weightLog: WeightLog, sortedDays: readonly string[]): WeightHistory {
  if (sortedDays.length < 2) return { kind: "tooFew" };
  const weights = sortedDays.map((day) => weightLog[day]);
  let lowest = weights[0];
  let highest = weights[0];
  for (const weight of weights) {
    if (weight < lowest) lowest = weight;
    if (weight > highest) highest = weight;
  }
  if (!(highest > lowest)) return { kind: "stable" };
  const last = weights.length - 1;
  // Worked on halves, so the span of even the most extreme figures stays finite.
  const span = highest / 2 - lowest / 2;
  return {
    kind: "line",
    points: weights.map((weight, index) => ({ x: (index / last) * 100, y: 100 - ((weight / 2 - lowest / 2) / span) * 100 })),
    lowest,
    highest,
  };
}
