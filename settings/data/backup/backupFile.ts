import { BACKUP_RECORD_KEYS, type BackupRecordKey, type BackupRecords } from "./backupMembers";

export type CheckedBackup = { records: BackupRecords } | { refusal: string };

type Shape = "object" | "list" | "objectOrNull";

// What each record must be for the views to read it: day-keyed and other object records
// an object, list records a list, the active plan an object or null (no plan).
const SHAPES: Record<BackupRecordKey, Shape> = {
  logData: "object",
  workoutLog: "object",
  mealPlan: "object",
  customMeals: "list",
  customWorkoutPlans: "list",
  weightLog: "object",
  bodyMeasurements: "object",
  journal: "object",
  achievements: "list",
  challenges: "object",
  shoppingList: "list",
  fastingData: "object",
  progressPhotos: "list",
  activeWorkoutPlan: "objectOrNull",
  goals: "object",
};

const SHAPE_TEXT: Record<Shape, string> = { object: "an object", list: "an array", objectOrNull: "an object or null" };

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

function fits(value: unknown, shape: Shape): boolean {
  if (shape === "list") return Array.isArray(value);
  if (shape === "objectOrNull" && value === null) return true;
  return isObject(value);
}

const wrongShape = (key: BackupRecordKey) => `Invalid data format: ${key} must be ${SHAPE_TEXT[SHAPES[key]]}.`;

// A backup file's text, checked before anything changes: the records it holds, or why
// it is refused. The `version` is not compared with anything; members it does not know
// are ignored.
export function checkBackupText(text: string): CheckedBackup {
  // Not trim(): that would copy a text of hundreds of megabytes.
  if (!/\S/.test(text)) return { refusal: "The file is empty." };
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    return { refusal: error instanceof Error ? error.message : String(error) };
  }
  if (!isObject(parsed) || !parsed.version || !parsed.logData || !parsed.goals) {
    return { refusal: "Invalid or corrupted backup file. Missing essential properties." };
  }
  if (!isObject(parsed.logData)) return { refusal: wrongShape("logData") };
  if (Object.hasOwn(parsed, "customMeals") && !Array.isArray(parsed.customMeals)) return { refusal: wrongShape("customMeals") };
  const records: BackupRecords = {};
  for (const key of BACKUP_RECORD_KEYS) {
    if (!Object.hasOwn(parsed, key)) continue;
    if (!fits(parsed[key], SHAPES[key])) return { refusal: wrongShape(key) };
    records[key] = parsed[key];
  }
  return { records };
}
