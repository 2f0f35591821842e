import { booleanOr, objectReader, optionalMoment, optionalNumber, textOrNull, withFields, type RecordSpec } from "./recordSpec";

// The running fast, if any: `active` is true exactly when the other three are set.
// Starting and stopping rewrite those four and leave the count alone.
export interface FastingData {
  active: boolean;
  // "16:8", "18:6", "20:4" or "Custom ({hours}h {minutes}m)".
  plan: string | null;
  // ISO 8601 UTC.
  startTime: string | null;
  endTime: string | null;
  // Fasts that ran to their end; missing reads as 0.
  completedFastsCount?: number;
}

const defaultFastingData = (): FastingData => ({ active: false, plan: null, startTime: null, endTime: null });

export const fastingDataRecord: RecordSpec<FastingData> = {
  defaultValue: defaultFastingData,
  read: objectReader(defaultFastingData, (stored) =>
    withFields(stored, {
      active: booleanOr(stored.active, false),
      plan: textOrNull(stored.plan),
      startTime: optionalMoment(stored.startTime) ?? null,
      endTime: optionalMoment(stored.endTime) ?? null,
      completedFastsCount: optionalNumber(stored.completedFastsCount),
    }),
  ),
};
