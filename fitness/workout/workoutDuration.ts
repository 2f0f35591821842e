// What the duration field may hold when a workout is logged. The field keeps the raw
// text, so every reader goes through here.
import { readNumber } from "../../core/numbers/readNumber";
import type { NumberRange } from "../../core/numbers/typedNumber";

// A day: anything longer is a slip of the keyboard, not a workout.
export const MAX_WORKOUT_MINUTES = 1440;

// For the field's own hint; empty is refused by the add, not flagged while typing.
export const DURATION_RANGE: NumberRange = { min: 0, max: MAX_WORKOUT_MINUTES, label: "minutes", allowEmpty: true };

export const DURATION_NOT_POSITIVE = "Duration must be greater than 0.";
export const DURATION_TOO_LONG = `Duration must be at most ${MAX_WORKOUT_MINUTES} minutes (24 hours).`;
export const DURATION_NEGATIVE = "Duration cannot be negative.";

export type ReadDuration = { ok: true; minutes: number } | { ok: false; message: string };

// A catalogue add needs a positive number of minutes; empty counts as 0.
export function catalogueDuration(text: string): ReadDuration {
  const minutes = readNumber(text, "orNaN");
  if (!(minutes > 0)) return { ok: false, message: DURATION_NOT_POSITIVE };
  if (minutes > MAX_WORKOUT_MINUTES) return { ok: false, message: DURATION_TOO_LONG };
  return { ok: true, minutes };
}

// The AI estimates from whatever was typed: empty or unreadable is stored as 0 minutes,
// but a figure no day can hold is still refused.
export function aiDuration(text: string): ReadDuration {
  const minutes = readNumber(text, "orZero");
  if (minutes < 0) return { ok: false, message: DURATION_NEGATIVE };
  if (minutes > MAX_WORKOUT_MINUTES) return { ok: false, message: DURATION_TOO_LONG };
  // "-0" is stored as 0.
  return { ok: true, minutes: minutes + 0 };
}

// Minutes for the results' burn preview; NaN (shown as a dash) when no add would take them.
export function previewMinutes(text: string): number {
  const minutes = readNumber(text, "orNaN");
  return minutes >= 0 && minutes <= MAX_WORKOUT_MINUTES ? minutes : Number.NaN;
}
