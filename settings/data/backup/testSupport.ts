import { bytesToBase64 } from "../../../core/platform/dataUrlParts";
import { migrateInlinePictures } from "../../../core/pictures";
import { rootRecord } from "../../../core/store/rootRecords";
import { bindRecordsWith } from "../../../core/testing/records";
import { settle } from "../../../core/testing/storeFixture";
import { BACKUP_RECORD_KEYS, type BackupRecords } from "./backupMembers";

// A small PNG-looking picture; the seed makes each one distinct.
export function pngUrl(seed: number): string {
  const bytes = new Uint8Array(64);
  bytes.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  bytes[63] = seed;
  return `data:image/png;base64,${bytesToBase64(bytes)}`;
}

// Every record a backup carries, filled, with pictures in photos and recipes.
export const filledRecords = {
  logData: {
    "2025-03-04": {
      meals: [{ id: 1741080000000.5, name: "Porridge &amp; honey", calories: 350, protein: 12, carbs: 60, fat: 6, mealType: "Breakfast" }],
      water: 5,
      lastWaterLogTime: "2025-03-04T09:00:00.000Z",
    },
    "2025-03-05": { meals: [], water: 2, lastWaterLogTime: null },
  },
  workoutLog: { "2025-03-04": [{ id: 1741090000000.25, name: "Running", duration: 30, caloriesBurned: 320, type: "Cardio" }] },
  mealPlan: { "2025-03-04": { breakfast: [{ id: 1741080000000.5, name: "Porridge &amp; honey", calories: 350 }], lunch: [], dinner: [], snacks: [] } },
  customMeals: [
    { id: "custom-1", name: "Lentil soup", calories: 420, protein: 20, carbs: 50, fat: 10, tags: ["vegan"], imageUrl: pngUrl(1), rating: 4 },
    { id: "custom-2", name: "Tea", calories: 2, imageUrl: "" },
  ],
  customWorkoutPlans: [{ id: "custom-9", name: "Base", description: "Three days", schedule: [{ day: 1, focus: "Legs", exercises: ["Squat"] }] }],
  weightLog: { "2025-03-01": 80.5, "2025-03-04": 80.1 },
  bodyMeasurements: { waist: 84, hips: 98 },
  journal: { "2025-03-04": { note: "Felt strong", mood: "strong" } },
  achievements: [{ id: "first_meal", date: "2025-03-04T08:00:00.000Z" }],
  challenges: { water_week: { startDate: "2025-03-01", progress: 0, isActive: true } },
  shoppingList: [{ id: 17, name: "Oats", checked: false }],
  fastingData: { active: false, plan: null, startTime: null, endTime: null, completedFastsCount: 3 },
  progressPhotos: [
    { id: 1, date: "2025-03-01", url: pngUrl(2) },
    { id: 2, date: "2025-03-04", url: pngUrl(3) },
  ],
  activeWorkoutPlan: { planId: "custom-9", startDate: "2025-03-01" },
  goals: { calories: 2200, protein: 140, carbs: 250, fat: 70, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
};

// What the records outside backups hold, so a test can show they never leave.
export const privateRecords = {
  profile: { name: "Private Petra", age: 41, weight: 80, height: 170, gender: "female", activityLevel: "1.55", weightGoal: "lose", goalWeight: 70, bodyFat: 22, profilePicture: pngUrl(9) },
  aiSettings: { provider: "gemini", systemPrompt: "Secret coach prompt", isAiTipsEnabled: true },
  sleepLog: { "2025-03-04": { bedtime: "23:00", wakeup: "07:00", duration: 8 } },
};

// Binds these records over a fresh in-memory store and moves their inline pictures into
// the picture store, as the app holds them.
export async function bindWithPictures(records: Record<string, unknown>) {
  const fake = await bindRecordsWith(records);
  await migrateInlinePictures();
  await settle();
  fake.state.writes.length = 0;
  fake.state.commits.length = 0;
  return fake;
}

export function backupRecordsNow(): BackupRecords {
  return Object.fromEntries(BACKUP_RECORD_KEYS.map((key) => [key, rootRecord(key).get()]));
}
