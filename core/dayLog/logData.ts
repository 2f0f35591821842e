// The food log: one DayLog per local calendar day ("YYYY-MM-DD").

import type { DayLog, LogData } from "../records/foodLog";

export function emptyDayLog(): DayLog {
  return { meals: [], water: 0, lastWaterLogTime: null };
}

// A day that was never written reads as the default; a stored day may lack fields.
export function dayLogOf(logData: LogData | null | undefined, day: string): DayLog {
  const stored = logData?.[day];
  if (!stored || typeof stored !== "object") return emptyDayLog();
  return {
    meals: Array.isArray(stored.meals) ? stored.meals : [],
    water: stored.water ?? 0,
    lastWaterLogTime: stored.lastWaterLogTime ?? null,
  };
}

// Current time in milliseconds plus a random fraction, so entries made in the same
// millisecond still differ.
export function newEntryId(now: number = Date.now()): number {
  return now + Math.random();
}
