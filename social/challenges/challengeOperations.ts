// The only writer of the challenges record.
import { informed, refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { todayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { budgetFigures } from "../../nutrition/budget/budgetProgress";
import { challengeDefinitions, challengeOf, type ChallengeDefinition } from "./challengeDefinitions";
import { challengeProgress, type ChallengeRecords } from "./challengeProgress";
import { isRunning, withCheckIn, withCompletedRun, withoutRun, withStartedRun } from "./challengeTransforms";

export const ALREADY_ACTIVE = "Challenge already active.";
export const STARTED = "Challenge started!";
export const CANCELLED = "Challenge cancelled.";
export const NEEDS_MONTHLY_BUDGET = "Set a monthly budget above €0 first.";
export const NOT_RUNNING = "Start the challenge first.";
export const CHECKED_IN = "Checked in for today!";
export const ALREADY_CHECKED_IN = "Already checked in for today.";

// Without a budget above 0 no spending could ever stay within it.
function startRefusal(definition: ChallengeDefinition): Outcome | null {
  if (definition.id === "budget_master_1_month" && !(budgetFigures(rootRecord("budgetSettings").get()).monthly > 0)) return refused(NEEDS_MONTHLY_BUDGET);
  return null;
}

export function startChallenge(id: string, today: string = todayKey()): Outcome {
  const definition = challengeOf(id);
  if (definition === undefined) return refused(NOT_RUNNING);
  if (isRunning(rootRecord("challenges").get()[id])) return refused(ALREADY_ACTIVE);
  const refusal = startRefusal(definition);
  if (refusal) return refusal;
  rootRecord("challenges").set((challenges) => withStartedRun(challenges, id, today));
  return succeeded(STARTED);
}

// A run that can no longer be met begins anew from today.
export function startChallengeAgain(id: string, today: string = todayKey()): Outcome {
  const definition = challengeOf(id);
  if (definition === undefined) return refused(NOT_RUNNING);
  const refusal = startRefusal(definition);
  if (refusal) return refusal;
  rootRecord("challenges").set((challenges) => withStartedRun(challenges, id, today));
  return succeeded(STARTED);
}

export function cancelChallenge(id: string): Outcome {
  if (!isRunning(rootRecord("challenges").get()[id])) return refused(NOT_RUNNING);
  rootRecord("challenges").set((challenges) => withoutRun(challenges, id));
  return succeeded(CANCELLED);
}

// For a challenge no log can tell: the user vouches for today.
export function checkInChallenge(id: string, today: string = todayKey()): Outcome {
  const entry = rootRecord("challenges").get()[id];
  if (!isRunning(entry)) return refused(NOT_RUNNING);
  if ((entry.checkIns ?? []).includes(today)) return informed(ALREADY_CHECKED_IN);
  rootRecord("challenges").set((challenges) => withCheckIn(challenges, id, today));
  return succeeded(CHECKED_IN);
}

function currentRecords(): ChallengeRecords {
  return {
    logData: rootRecord("logData").get(),
    workoutLog: rootRecord("workoutLog").get(),
    goals: rootRecord("goals").get(),
    budgetSettings: rootRecord("budgetSettings").get(),
  };
}

// Stores every running challenge that the logs now show as met, and names them. A run
// is stored as completed once, so a second call (another render pass, the next change
// of a log) finds nothing left to do.
export function completeDueChallenges(today: string = todayKey(), now: Date = new Date()): ChallengeDefinition[] {
  const challenges = rootRecord("challenges").get();
  const records = currentRecords();
  const completed = challengeDefinitions.filter((definition) => {
    const entry = challenges[definition.id];
    return isRunning(entry) && challengeProgress(definition, entry, records, today).status === "completed";
  });
  if (completed.length === 0) return [];
  const moment = now.toISOString();
  rootRecord("challenges").set((current) =>
    completed.reduce((next, definition) => withCompletedRun(next, definition.id, definition.duration, moment), current),
  );
  return completed;
}
