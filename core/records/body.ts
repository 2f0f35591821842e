import { dayReader, isFields, listReader, numberOr, objectReader, optionalNumber, optionalText, textOr, withFields, type RecordSpec } from "./recordSpec";

// The current measurements in centimetres, without history. The form stores them as
// typed; an empty or unreadable field is left out.
export interface BodyMeasurements {
  waist?: number;
  hips?: number;
  chest?: number;
  arm?: number;
}

// Kilograms by day key; a later save on the same day replaces the value.
export type WeightLog = Record<string, number>;

// One night, filed under the day selected when it was saved.
export interface SleepEntry {
  // "HH:MM", 24-hour clock.
  bedtime?: string;
  wakeup?: string;
  // Hours, one decimal.
  duration?: number;
}

export type SleepLog = Record<string, SleepEntry>;

export interface ProgressPhoto {
  id: number;
  // Day key of the day the photo was added.
  date: string;
  // "picture:<sha-256>" naming the bytes in the picture store; older stores hold a data URL.
  url: string;
}

export const bodyMeasurementsRecord: RecordSpec<BodyMeasurements> = {
  defaultValue: () => ({}),
  read: objectReader(
    () => ({}),
    (stored) =>
      withFields(stored, {
        waist: optionalNumber(stored.waist),
        hips: optionalNumber(stored.hips),
        chest: optionalNumber(stored.chest),
        arm: optionalNumber(stored.arm),
      }),
  ),
};

export const weightLogRecord: RecordSpec<WeightLog> = {
  defaultValue: () => ({}),
  read: dayReader(optionalNumber),
  byDay: true,
};

export const sleepLogRecord: RecordSpec<SleepLog> = {
  defaultValue: () => ({}),
  read: dayReader((night) =>
    isFields(night)
      ? withFields(night, { bedtime: optionalText(night.bedtime), wakeup: optionalText(night.wakeup), duration: optionalNumber(night.duration) })
      : undefined,
  ),
  byDay: true,
};

export const progressPhotosRecord: RecordSpec<ProgressPhoto[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, { id: numberOr(stored.id, index), date: textOr(stored.date, ""), url: textOr(stored.url, "") }),
  ),
};
