import type { WeightLog } from "../../core/records/body";
import type { Profile } from "../../core/records/profile";

export type GoalFigures = Pick<Profile, "weight" | "goalWeight" | "weightGoal">;

// A figure of 0 counts as not set, like a missing one.
const setFigure = (value: number | undefined) => (value !== undefined && Number.isFinite(value) && value !== 0 ? value : undefined);

// Logged weights oldest first; a day without a readable weight is left out.
export function loggedWeights(weightLog: WeightLog): Array<{ day: string; weight: number }> {
  return Object.entries(weightLog)
    .filter(([, weight]) => Number.isFinite(weight))
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([day, weight]) => ({ day, weight }));
}

// How far along the way to the goal weight the user is, 0 to 100. The way starts at the
// heaviest weight seen when losing (the lightest otherwise), so a setback never shows as progress.
export function goalProgressPercent(profile: GoalFigures, weightLog: WeightLog): number {
  const goal = setFigure(profile.goalWeight);
  const weight = setFigure(profile.weight);
  const logged = loggedWeights(weightLog).map((entry) => entry.weight);
  if (goal === undefined || weight === undefined || profile.weightGoal === "maintain" || logged.length === 0) return 0;
  const seen = [...logged, weight];
  const start = profile.weightGoal === "lose" ? Math.max(...seen) : Math.min(...seen);
  const span = start - goal;
  const done = start - weight;
  if (span === 0) return done > 0 ? 100 : 0;
  return Math.min(100, Math.max(0, (done / span) * 100));
}

export const PROJECTION_NOTES = {
  tooFewDays: "Log weight for 2+ days for projection.",
  tooShort: "Log weight over a longer period for a stable projection.",
  notLosing: "Not currently losing weight towards goal.",
  notGaining: "Not currently gaining weight towards goal.",
  stable: "Weight is stable, projection unavailable.",
  reached: "You've reached or surpassed your goal!",
} as const;

export type Projection =
  | { kind: "note"; text: string }
  // weeklyChange: kilograms per week with two decimals, negative when losing.
  | { kind: "date"; date: Date; weeklyChange: string };

const MS_PER_DAY = 24 * 60 * 60 * 1000;
// Only the recent trend counts.
const TREND_WEIGHINGS = 30;
const MIN_TREND_DAYS = 7;
const STABLE_KG_PER_DAY = 0.01;

// Calendar days between two day keys; UTC keeps a daylight-saving change out of the count.
function daysBetween(from: string, to: string): number {
  const utc = (key: string) => {
    const [year, month, day] = key.split("-").map(Number);
    return Date.UTC(year, month - 1, day);
  };
  return Math.round((utc(to) - utc(from)) / MS_PER_DAY);
}

const note = (text: string): Projection => ({ kind: "note", text });

// When the goal weight is reached if the recent trend goes on. A missing current weight
// gives no projection, like a missing goal.
export function goalProjection(profile: GoalFigures, weightLog: WeightLog, today: Date): Projection {
  const goal = setFigure(profile.goalWeight);
  const weight = setFigure(profile.weight);
  const recent = loggedWeights(weightLog).slice(-TREND_WEIGHINGS);
  if (goal === undefined || weight === undefined || recent.length < 2) return note(PROJECTION_NOTES.tooFewDays);
  const first = recent[0];
  const last = recent[recent.length - 1];
  const days = daysBetween(first.day, last.day);
  if (days < MIN_TREND_DAYS) return note(PROJECTION_NOTES.tooShort);
  const change = last.weight - first.weight;
  const rate = change / days;
  const remaining = weight - goal;
  if (remaining > 0 && rate >= 0) return note(PROJECTION_NOTES.notLosing);
  if (remaining < 0 && rate <= 0) return note(PROJECTION_NOTES.notGaining);
  if (Math.abs(rate) < STABLE_KG_PER_DAY) return note(PROJECTION_NOTES.stable);
  // remaining × days ÷ change rather than ÷ rate: whole kilograms over whole days stay exact.
  const daysToGoal = (-remaining * days) / change;
  if (daysToGoal <= 0) return note(PROJECTION_NOTES.reached);
  // Decimal weights carry binary error (20.9999… for 21): a hair is added before the fraction goes.
  const wholeDays = Math.floor(daysToGoal + 1e-9);
  const date = new Date(today.getFullYear(), today.getMonth(), today.getDate() + wholeDays);
  return { kind: "date", date, weeklyChange: (rate * 7).toFixed(2) };
}
