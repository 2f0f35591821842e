// Changes to the challenges record, as plain data in and out.
import type { ChallengeEntry, Challenges } from "../../core/records/achievements";
import { challengeOf } from "./challengeDefinitions";

// An entry that lacks the flag is still a started challenge.
export const isRunning = (entry: ChallengeEntry | undefined): entry is ChallengeEntry => entry !== undefined && entry.isActive !== false;

const completionsOf = (entry: ChallengeEntry | undefined) => entry?.completedAt ?? [];

// A fresh run from `today`: the check-ins of an earlier run go, its completions stay.
export function withStartedRun(challenges: Challenges, id: string, today: string): Challenges {
  const { checkIns: _checkIns, ...earlier } = challenges[id] ?? { startDate: today, progress: 0 };
  return { ...challenges, [id]: { ...earlier, startDate: today, progress: 0, isActive: true } };
}

// Cancelling drops the entry, unless it holds completions the feed and badges still show.
export function withoutRun(challenges: Challenges, id: string): Challenges {
  const entry = challenges[id];
  if (entry === undefined) return challenges;
  const { [id]: _dropped, ...others } = challenges;
  if (completionsOf(entry).length === 0) return others;
  return { ...challenges, [id]: { ...entry, isActive: false } };
}

export function withCheckIn(challenges: Challenges, id: string, day: string): Challenges {
  const entry = challenges[id];
  if (entry === undefined || (entry.checkIns ?? []).includes(day)) return challenges;
  return { ...challenges, [id]: { ...entry, checkIns: [...(entry.checkIns ?? []), day] } };
}

export function withCompletedRun(challenges: Challenges, id: string, duration: number, moment: string): Challenges {
  const entry = challenges[id];
  if (!isRunning(entry)) return challenges;
  return { ...challenges, [id]: { ...entry, isActive: false, progress: duration, completedAt: [...completionsOf(entry), moment] } };
}

export interface ChallengeCompletion {
  challengeId: string;
  name: string;
  // ISO 8601 UTC.
  moment: string;
}

// Every completed run of a known challenge, newest first.
export function challengeCompletions(challenges: Challenges): ChallengeCompletion[] {
  const completions: ChallengeCompletion[] = [];
  for (const [challengeId, entry] of Object.entries(challenges)) {
    const definition = challengeOf(challengeId);
    if (definition === undefined) continue;
    for (const moment of completionsOf(entry)) completions.push({ challengeId, name: definition.name, moment });
  }
  // ISO texts in UTC sort as their moments do.
  return completions.sort((a, b) => (a.moment < b.moment ? 1 : a.moment > b.moment ? -1 : 0));
}

// The moment of the latest completed run, if any.
export const lastCompletion = (entry: ChallengeEntry | undefined): string | undefined => completionsOf(entry).at(-1);
