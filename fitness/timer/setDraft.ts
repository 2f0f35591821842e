import { parseTypedNumber, type NumberRange } from "../../core/numbers/typedNumber";
import type { SetDraft } from "./intervalModel";

export interface SetDraftText {
  reps: string;
  duration: string;
}

export const INITIAL_DRAFT_TEXT: SetDraftText = { reps: "4", duration: "20" };

// An empty field is simply no value yet: it adds nothing, so it needs no refusal.
export const REPS_RANGE: NumberRange = { min: 0, max: 99, whole: true, allowEmpty: true, label: "reps" };
export const SECONDS_RANGE: NumberRange = { min: 0, max: 3600, whole: true, allowEmpty: true, label: "seconds" };

// Anything the fields refuse counts as 0, which adds no set.
export function readDraft(text: SetDraftText): SetDraft {
  const read = (value: string, range: NumberRange) => {
    const parsed = parseTypedNumber(value, range);
    return parsed.ok ? parsed.value : 0;
  };
  return { reps: read(text.reps, REPS_RANGE), duration: read(text.duration, SECONDS_RANGE) };
}
