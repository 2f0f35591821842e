import { listReader, mapReader, isFields, numberOr, optionalBoolean, textOr, withFields, type RecordSpec } from "./recordSpec";

// An unlocked achievement. Entries are only ever appended, each id at most once.
export interface Achievement {
  id: string;
  // The unlock moment, ISO 8601 UTC with milliseconds.
  date: string;
}

// A started challenge; a cancelled one has no entry.
export interface ChallengeEntry {
  // Day key of the day it was started.
  startDate: string;
  // Written as 0; nothing advances it yet.
  progress: number;
  // Written as true; an entry that lacks it is still a started challenge.
  isActive?: boolean;
}

// Started challenges by challenge id.
export type Challenges = Record<string, ChallengeEntry>;

export const achievementsRecord: RecordSpec<Achievement[]> = {
  defaultValue: () => [],
  read: listReader((stored) => withFields(stored, { id: textOr(stored.id, ""), date: textOr(stored.date, "") })),
};

export const challengesRecord: RecordSpec<Challenges> = {
  defaultValue: () => ({}),
  read: mapReader((challenge) =>
    isFields(challenge)
      ? withFields(challenge, {
          startDate: textOr(challenge.startDate, ""),
          progress: numberOr(challenge.progress, 0),
          isActive: optionalBoolean(challenge.isActive),
        })
      : undefined,
  ),
};
