import { listReader, mapReader, isFields, numberOr, optionalBoolean, optionalTextList, textOr, withFields, type RecordSpec } from "./recordSpec";

// An unlocked achievement. Entries are only ever appended, each id at most once.
export interface Achievement {
  id: string;
  // The unlock moment, ISO 8601 UTC with milliseconds.
  date: string;
}

// A started challenge; a cancelled one has no entry unless it was completed before.
export interface ChallengeEntry {
  // Day key of the day the current (or last) run was started.
  startDate: string;
  // Written as 0 at the start and as the duration once met; the progress shown is
  // always worked out from the records.
  progress: number;
  // True while running; an entry that lacks it is still a started challenge.
  isActive?: boolean;
  // The moments (ISO 8601 UTC) runs of this challenge were completed, oldest first.
  // They outlive a restart or a cancel.
  completedAt?: string[];
  // Day keys the user marked as met, for a challenge no other record can tell.
  checkIns?: string[];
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
          completedAt: optionalTextList(challenge.completedAt),
          checkIns: optionalTextList(challenge.checkIns),
        })
      : undefined,
  ),
};
