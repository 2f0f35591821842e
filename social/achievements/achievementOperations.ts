// The only writer of the unlocked badges.
import { succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { achievementDefinitions } from "./achievementDefinitions";
import { evaluateAchievements, type AchievementRecords } from "./achievementRules";
import { withUnlocked } from "./achievementTransforms";

// Records whose change can unlock a badge. The weight log is read but not watched: it is
// saved together with the profile, whose change already starts a pass.
const WATCHED = [
  "logData",
  "goals",
  "profile",
  "customMeals",
  "sleepLog",
  "progressPhotos",
  "workoutLog",
  "customWorkoutPlans",
  "mealPlan",
  "shoppingList",
  "groceries",
  "budgetSettings",
  "fastingData",
  "challenges",
  "achievements",
] as const;

export const unlockedMessage = (name: string) => `Achievement Unlocked: ${name}!`;

function currentRecords(): AchievementRecords {
  return {
    logData: rootRecord("logData").get(),
    goals: rootRecord("goals").get(),
    profile: rootRecord("profile").get(),
    customMeals: rootRecord("customMeals").get(),
    sleepLog: rootRecord("sleepLog").get(),
    progressPhotos: rootRecord("progressPhotos").get(),
    weightLog: rootRecord("weightLog").get(),
    workoutLog: rootRecord("workoutLog").get(),
    customWorkoutPlans: rootRecord("customWorkoutPlans").get(),
    mealPlan: rootRecord("mealPlan").get(),
    shoppingList: rootRecord("shoppingList").get(),
    groceries: rootRecord("groceries").get(),
    budgetSettings: rootRecord("budgetSettings").get(),
    fastingData: rootRecord("fastingData").get(),
    challenges: rootRecord("challenges").get(),
  };
}

// Stores every badge whose rule now holds, in one update with one moment, and tells
// each one. Reads the records as they are at this instant, so a second pass that runs
// before the first one's write reached the store still sees its badges.
export function unlockMetAchievements(now: Date = new Date()): Outcome[] {
  const achievements = rootRecord("achievements");
  const met = evaluateAchievements(currentRecords(), achievements.get(), now);
  if (met.length === 0) return [];
  achievements.set((list) => withUnlocked(list, met, now.toISOString()));
  return met.map((id) => succeeded(unlockedMessage(achievementDefinitions[id].name)));
}

// Calls `listener` after every change of a watched record; returns the way to stop.
export function watchAchievementInputs(listener: () => void): () => void {
  const stops = WATCHED.map((key) => rootRecord(key).subscribe(listener));
  return () => stops.forEach((stop) => stop());
}
