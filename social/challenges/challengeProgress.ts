// How far a challenge run has come, worked out from the logs each time rather than
// counted as things happen, so an edited old day or an imported backup gives the right
// answer. Only the days of the run's window are looked up, however long the logs are.
import { daysBetween, shiftDayKey } from "../../core/dayLog/dayKeys";
import { readNumber } from "../../core/numbers/readNumber";
import { roundTo } from "../../core/numbers/roundTo";
import type { ChallengeEntry } from "../../core/records/achievements";
import type { Records } from "../../core/records/schema";
import { budgetFigures } from "../../nutrition/budget/budgetProgress";
import { dayCost } from "../../nutrition/budget/spending";
import type { ChallengeDefinition } from "./challengeDefinitions";

export type ChallengeRecords = Pick<Records, "logData" | "workoutLog" | "goals" | "budgetSettings">;

export type ChallengeStatus = "running" | "completed" | "failed";

export interface ChallengeProgress {
  status: ChallengeStatus;
  // Days of the window met so far: the n of "Day n of d".
  metDays: number;
  // The window's day that today is, 1 to duration; 0 before the start day, the
  // duration once the window is over.
  dayOfRun: number;
  // The first day that was not met ("missed") or on which a limit was broken ("over").
  missedDay?: string;
  missReason?: "missed" | "over";
  // What the window's meals cost so far, for the budget challenge.
  spent?: number;
}

// Fallbacks for targets missing from a goals record written by another version.
const DEFAULT_WATER_GOAL = 8;
const DEFAULT_SUGAR_GOAL = 30;
const MAIN_MEALS = ["Breakfast", "Lunch", "Dinner"];

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

// Limits are compared in hundredths, so figures that add up to the limit exactly
// (10.1 + 19.9 …) are not a hair over it.
const isOver = (total: number, limit: number) => roundTo(total, 2) > roundTo(limit, 2);

function mealsOf(records: ChallengeRecords, day: string) {
  const meals = records.logData[day]?.meals;
  return Array.isArray(meals) ? meals : [];
}

// A day counts as soon as this holds for it, today included.
type ReachRule = (day: string) => boolean;

function reachRule(definition: ChallengeDefinition, entry: ChallengeEntry, records: ChallengeRecords): ReachRule | null {
  switch (definition.id) {
    case "workout_5_days":
      return (day) => {
        const workouts = records.workoutLog[day];
        return Array.isArray(workouts) && workouts.length > 0;
      };
    case "log_everything_14":
      return (day) => {
        const types = new Set(mealsOf(records, day).map((meal) => meal.mealType));
        return MAIN_MEALS.every((type) => types.has(type));
      };
    case "hydration_7_days": {
      const goal = records.goals.water ?? DEFAULT_WATER_GOAL;
      return (day) => readNumber(records.logData[day]?.water, "orZero") >= goal;
    }
    case "mindful_eating_3": {
      const checkIns = new Set(entry.checkIns ?? []);
      return (day) => checkIns.has(day);
    }
    default:
      return null;
  }
}

interface RunWindow {
  start: string;
  duration: number;
  today: string;
  dayOfRun: number;
}

function windowOf(definition: ChallengeDefinition, entry: ChallengeEntry, today: string): RunWindow | null {
  if (!DAY_KEY.test(entry.startDate) || !DAY_KEY.test(today)) return null;
  const elapsed = daysBetween(entry.startDate, today);
  if (!Number.isFinite(elapsed)) return null;
  const dayOfRun = Math.min(Math.max(elapsed + 1, 0), definition.duration);
  return { start: entry.startDate, duration: definition.duration, today, dayOfRun };
}

// Every day up to today is looked at; one before today that is not met ends the run.
function reachProgress(run: RunWindow, isMet: ReachRule): ChallengeProgress {
  let metDays = 0;
  for (let offset = 0; offset < run.duration; offset++) {
    const day = shiftDayKey(run.start, offset);
    if (day > run.today) break;
    if (isMet(day)) metDays++;
    else if (day < run.today) return { status: "failed", metDays, dayOfRun: run.dayOfRun, missedDay: day, missReason: "missed" };
  }
  return { status: metDays === run.duration ? "completed" : "running", metDays, dayOfRun: run.dayOfRun };
}

// A day counts once it has ended with meals logged and their sugar within the goal;
// going over fails the run at once, today included.
function sugarProgress(run: RunWindow, records: ChallengeRecords): ChallengeProgress {
  const goal = records.goals.sugar ?? DEFAULT_SUGAR_GOAL;
  let metDays = 0;
  for (let offset = 0; offset < run.duration; offset++) {
    const day = shiftDayKey(run.start, offset);
    if (day > run.today) break;
    const meals = mealsOf(records, day);
    const sugar = meals.reduce((sum, meal) => sum + readNumber(meal.sugar, "orZero"), 0);
    const fail = (missReason: "missed" | "over"): ChallengeProgress => ({ status: "failed", metDays, dayOfRun: run.dayOfRun, missedDay: day, missReason });
    if (isOver(sugar, goal)) return fail("over");
    if (day === run.today) break;
    if (meals.length === 0) return fail("missed");
    metDays++;
  }
  return { status: metDays === run.duration ? "completed" : "running", metDays, dayOfRun: run.dayOfRun };
}

// The window's spending so far must stay within the monthly budget; a day counts once
// it has ended within it.
function budgetProgressOf(run: RunWindow, records: ChallengeRecords): ChallengeProgress {
  const { monthly } = budgetFigures(records.budgetSettings);
  let spent = 0;
  let metDays = 0;
  for (let offset = 0; offset < run.duration; offset++) {
    const day = shiftDayKey(run.start, offset);
    if (day > run.today) break;
    spent += dayCost(records.logData[day]);
    if (isOver(spent, monthly)) return { status: "failed", metDays, dayOfRun: run.dayOfRun, missedDay: day, missReason: "over", spent };
    if (day < run.today) metDays++;
  }
  return { status: metDays === run.duration ? "completed" : "running", metDays, dayOfRun: run.dayOfRun, spent };
}

export function challengeProgress(definition: ChallengeDefinition, entry: ChallengeEntry, records: ChallengeRecords, today: string): ChallengeProgress {
  const run = windowOf(definition, entry, today);
  // A start day that cannot be read leaves the run where it is; Cancel still ends it.
  if (run === null) return { status: "running", metDays: 0, dayOfRun: 0 };
  if (definition.id === "no_sugar_7") return sugarProgress(run, records);
  if (definition.id === "budget_master_1_month") return budgetProgressOf(run, records);
  const rule = reachRule(definition, entry, records);
  if (rule === null) return { status: "running", metDays: 0, dayOfRun: run.dayOfRun };
  return reachProgress(run, rule);
}

// The day of the window a day key is, counted from 1.
export const dayNumberOf = (entry: ChallengeEntry, day: string) => daysBetween(entry.startDate, day) + 1;
