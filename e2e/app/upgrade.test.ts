import { afterEach, expect, it } from "vitest";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp, storedKeys } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const meal = (id: number, name: string) => ({ id, name, calories: 95, protein: 0.5, carbs: 25, fat: 0.3, mealType: "Snacks" });

// Records as the previous version stored them: every record whole under its key, and
// figures as they were typed.
const PREVIOUS = {
  profile: { name: "Ada", age: "36", weight: "64", height: 170, gender: "female", activityLevel: "1.55", hasCompletedOnboarding: true },
  goals: { calories: "1900", protein: 120, carbs: 220, fat: 60, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
  logData: {
    "2025-03-04": { meals: [meal(1, "Apple")], water: 2, lastWaterLogTime: null },
    "2025-03-05": { meals: [meal(2, "Crème brûlée")], water: 0, lastWaterLogTime: null },
  },
  mealPlan: { "2025-03-05": { breakfast: [], lunch: [], dinner: [], snacks: [meal(2, "Crème brûlée")] } },
  journal: { "2025-03-05": { note: "寿司 night 🍣", mood: "happy" } },
  sleepLog: { "2025-03-04": { bedtime: "23:00", wakeup: "07:00", duration: 8 } },
  weightLog: { "2025-03-01": 64.5 },
};

it("a store written by the previous version opens with every record equal, the day records moved to rows", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  for (const [key, value] of Object.entries(PREVIOUS)) {
    expect((await app.bridge("store.set", { key, value: encodeStoredText(value) })).error).toBeUndefined();
  }
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  for (const [key, value] of Object.entries(PREVIOUS)) expect(await app.screen.readRecord(key)).toEqual(value);

  await app.close();
  app = null;
  const keys = storedKeys(profile.databasePath);
  expect(keys).toEqual(expect.arrayContaining(["logData/2025-03-04", "logData/2025-03-05", "journal/2025-03-05", "weightLog/2025-03-01"]));
  expect(keys).not.toContain("logData");
  expect(keys).not.toContain("journal");

  app = await FenrudaApp.launch(profile);
  await app.screen.waitForMainLayout();
  for (const [key, value] of Object.entries(PREVIOUS)) expect(await app.screen.readRecord(key)).toEqual(value);
});
