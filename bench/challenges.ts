// One progress pass over all six challenges, as the shell's watcher and the challenges
// view make on every change of a log, over five years of food and workout history, in
// Node. The same pass over a log holding only the last 30 days shows whether the cost
// follows the length of the history (it should not: only the windows' days are read).
import { performance } from "node:perf_hooks";
import { shiftDayKey } from "../core/dayLog/dayKeys";
import type { Challenges } from "../core/records/achievements";
import type { LogData } from "../core/records/foodLog";
import type { WorkoutLog } from "../core/records/workouts";
import { todayKey } from "../core/store/dates";
import { challengeDefinitions } from "../social/challenges/challengeDefinitions";
import { challengeProgress, type ChallengeRecords } from "../social/challenges/challengeProgress";
import { spread } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";

const SAMPLES = 300;
const CALLS_PER_SAMPLE = 50;

const today = todayKey();
// Every challenge on the last day of its window, so each reads all its days.
const challenges: Challenges = Object.fromEntries(
  challengeDefinitions.map((definition) => {
    const startDate = shiftDayKey(today, 1 - definition.duration);
    const checkIns = Array.from({ length: definition.duration }, (_, n) => shiftDayKey(startDate, n));
    return [definition.id, { startDate, progress: 0, isActive: true, checkIns }];
  }),
);

function lastDays<T>(days: Record<string, T>, count: number): Record<string, T> {
  const first = shiftDayKey(today, 1 - count);
  return Object.fromEntries(Object.entries(days).filter(([day]) => day >= first));
}

// A budget generous enough that no run fails early and stops reading.
const goals = { sugar: 1_000, water: 0 };
const budgetSettings = { weekly: 1_000_000, monthly: 1_000_000 };

function pass(records: ChallengeRecords): number {
  let met = 0;
  for (const definition of challengeDefinitions) met += challengeProgress(definition, challenges[definition.id], records, today).metDays;
  return met;
}

// Microseconds per pass.
function timePasses(records: ChallengeRecords): { micros: number[]; met: number } {
  const micros: number[] = [];
  let met = 0;
  for (let sample = 0; sample < SAMPLES; sample++) {
    const started = performance.now();
    for (let call = 0; call < CALLS_PER_SAMPLE; call++) met = pass(records);
    micros.push(((performance.now() - started) * 1000) / CALLS_PER_SAMPLE);
  }
  return { micros, met };
}

const madeAt = performance.now();
const logData: LogData = generateHistory(today);
const workoutLog: WorkoutLog = generateWorkoutHistory(today);
console.log(`History: ${Object.keys(logData).length} food-log days, ${Object.keys(workoutLog).length} workout days (made in ${(performance.now() - madeAt).toFixed(0)} ms)`);

const fiveYears: ChallengeRecords = { logData, workoutLog, goals, budgetSettings };
const lastMonth: ChallengeRecords = { logData: lastDays(logData, 30), workoutLog: lastDays(workoutLog, 30), goals, budgetSettings };

const coldStarted = performance.now();
pass(fiveYears);
console.log(`First pass (cold), five years: ${((performance.now() - coldStarted) * 1000).toFixed(0)} µs`);

for (const [label, records] of [["five years", fiveYears], ["last 30 days only", lastMonth]] as const) {
  const { micros, met } = timePasses(records);
  console.log(`All six challenges, ${label} (${met} days met): ${spread(micros, { upper: 0.95, unit: "µs", digits: 1 })} per pass`);
}
