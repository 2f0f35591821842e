import { aiEndpointsRecord, aiInsightsRecord, aiLearningSettingsRecord, aiSettingsRecord, aiTipDataRecord } from "./ai";
import { achievementsRecord, challengesRecord } from "./achievements";
import { bodyMeasurementsRecord, progressPhotosRecord, sleepLogRecord, weightLogRecord } from "./body";
import { budgetSettingsRecord } from "./budget";
import { calendarEventsRecord } from "./calendar";
import { fastingDataRecord } from "./fasting";
import { friendsRecord } from "./friends";
import { logDataRecord, mealPlanRecord } from "./foodLog";
import { groceriesRecord } from "./groceries";
import { journalRecord } from "./journal";
import { parentalControlsRecord, passwordLockoutRecord, passwordLockRecord } from "./lock";
import { notificationsRecord } from "./notifications";
import { appPreferencesRecord } from "./preferences";
import { goalsRecord, profileRecord } from "./profile";
import { customMealsRecord, shoppingListRecord } from "./recipes";
import type { RecordSpec } from "./recordSpec";
import { appSettingsRecord } from "./reminders";
import { weeklyReportRecord } from "./reports";
import { serviceEndpointsRecord } from "./services";
import { activeWorkoutPlanRecord, customWorkoutPlansRecord, workoutLogRecord } from "./workouts";

// Every record the shell binds for the whole run. Order matters only for the first
// start, when the missing ones are written in this order.
export const recordSchema = {
  passwordLock: passwordLockRecord,
  passwordLockout: passwordLockoutRecord,
  parentalControls: parentalControlsRecord,
  appPreferences: appPreferencesRecord,
  notifications: notificationsRecord,
  profile: profileRecord,
  goals: goalsRecord,
  logData: logDataRecord,
  customMeals: customMealsRecord,
  mealPlan: mealPlanRecord,
  fastingData: fastingDataRecord,
  bodyMeasurements: bodyMeasurementsRecord,
  appSettings: appSettingsRecord,
  weightLog: weightLogRecord,
  workoutLog: workoutLogRecord,
  achievements: achievementsRecord,
  challenges: challengesRecord,
  journal: journalRecord,
  progressPhotos: progressPhotosRecord,
  activeWorkoutPlan: activeWorkoutPlanRecord,
  weeklyReport: weeklyReportRecord,
  shoppingList: shoppingListRecord,
  groceries: groceriesRecord,
  customWorkoutPlans: customWorkoutPlansRecord,
  calendarEvents: calendarEventsRecord,
  aiSettings: aiSettingsRecord,
  budgetSettings: budgetSettingsRecord,
  aiTipData: aiTipDataRecord,
  aiLearningSettings: aiLearningSettingsRecord,
  aiInsights: aiInsightsRecord,
  sleepLog: sleepLogRecord,
  friends: friendsRecord,
  serviceEndpoints: serviceEndpointsRecord,
  aiEndpoints: aiEndpointsRecord,
};

type Schema = typeof recordSchema;
export type RecordKey = keyof Schema;
export type RecordValue<K extends RecordKey> = Schema[K] extends RecordSpec<infer T> ? T : never;
export type Records = { [K in RecordKey]: RecordValue<K> };

export const recordKeys = Object.keys(recordSchema) as RecordKey[];

export function recordSpec<K extends RecordKey>(key: K): RecordSpec<RecordValue<K>> {
  return recordSchema[key] as unknown as RecordSpec<RecordValue<K>>;
}

// Records kept one row per day.
export const dayRecordKeys = recordKeys.filter((key) => recordSchema[key].byDay === true);

// A fresh copy of the record's default, so no binding can alter another's.
export function defaultRecord<K extends RecordKey>(key: K): RecordValue<K> {
  return recordSpec(key).defaultValue();
}
