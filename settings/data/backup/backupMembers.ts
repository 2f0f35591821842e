import type { RecordKey } from "../../../core/records/schema";

export const BACKUP_VERSION = "1.0.0";

// The tracking records a backup carries, in the order they stand in the file. Profile,
// preferences, AI settings (and so any AI key), locks and the like never leave the machine.
export const BACKUP_RECORD_KEYS = [
  "logData",
  "workoutLog",
  "mealPlan",
  "customMeals",
  "customWorkoutPlans",
  "weightLog",
  "bodyMeasurements",
  "journal",
  "achievements",
  "challenges",
  "shoppingList",
  "fastingData",
  "progressPhotos",
  "activeWorkoutPlan",
  "goals",
] as const satisfies readonly RecordKey[];

export type BackupRecordKey = (typeof BACKUP_RECORD_KEYS)[number];

// Some or all of the backup's records, by key.
export type BackupRecords = Partial<Record<BackupRecordKey, unknown>>;
