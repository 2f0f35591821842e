// The only writers of the running fast and the count of completed fasts.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import {
  customFast,
  isFastDue,
  presetFast,
  presetLabel,
  readCustomDuration,
  withFastCompleted,
  withFastStarted,
  withFastStopped,
  type PresetEatingHours,
} from "./fastingTransforms";

const INVALID_DURATION = "Please enter a valid fasting duration (1 minute to 24 hours).";

const fastingData = () => rootRecord("fastingData");

export function startPresetFast(eatingHours: PresetEatingHours, now = new Date()): Outcome {
  fastingData().set((data) => withFastStarted(data, presetFast(eatingHours, now)));
  return succeeded(`Fasting ${presetLabel(eatingHours)} started!`);
}

// The fields as typed; a refusal changes nothing.
export function startCustomFast(hoursText: string, minutesText: string, now = new Date()): Outcome {
  const duration = readCustomDuration(hoursText, minutesText);
  if (duration === null) return refused(INVALID_DURATION);
  fastingData().set((data) => withFastStarted(data, customFast(duration, now)));
  return succeeded("Custom fast started!");
}

// Not counted: only a fast that reaches its end is.
export function stopFast(): Outcome {
  fastingData().set(withFastStopped);
  return succeeded("Fasting stopped.");
}

// Ends and counts the running fast if its end has come. The record is read at the
// moment of the check, so a second check (or a second watcher) finds no fast left to count.
// Null when there is nothing to complete.
export function completeDueFast(now = Date.now()): Outcome | null {
  const record = fastingData();
  if (!isFastDue(record.get(), now)) return null;
  record.set(withFastCompleted);
  return succeeded("Fasting complete! Well done.");
}
