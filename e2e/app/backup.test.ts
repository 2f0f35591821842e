import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { BACKUP_RECORD_KEYS } from "../../settings/data/backup/backupMembers";
import { encodeStoredText, recordFromRows } from "../support/storedRecords";
import { readRows } from "./databaseFile";
import { FenrudaApp } from "./fenrudaApp";
import { pngImage } from "./pngImage";
import { TestProfile } from "./profile";
import { button } from "./xpath";

const profiles: TestProfile[] = [];
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  for (const profile of profiles.splice(0)) profile.remove();
});

const CONFIRMATION =
  "Are you sure you want to import this data? This will overwrite your current data in this browser. Importing from an untrusted source can be a security risk.";
const SECTION = "//*[@data-view='settings']";
const person = (name: string) => ({ name, age: 31, weight: 64, height: 170, goalWeight: 60, gender: "female", activityLevel: "1.55", hasCompletedOnboarding: true });
const photo = `data:image/png;base64,${pngImage(48, 32, (x, y) => [x * 5, y * 7, 120]).toString("base64")}`;

// A profile of its own whose file dialogs answer from its folder "chosen", with these rows
// stored; the app is left on the Data Management section.
async function openDataManagementOf(rows: Record<string, unknown>): Promise<{ profile: TestProfile; folder: string }> {
  const profile = new TestProfile();
  profiles.push(profile);
  const folder = join(profile.root, "chosen");
  mkdirSync(folder);
  app = await FenrudaApp.launch(profile, { args: [`--automation-files=${folder}`] });
  for (const [key, value] of Object.entries(rows)) {
    expect((await app.bridge("store.set", { key, value: encodeStoredText(value) })).error).toBeUndefined();
  }
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  await app.screen.openSettings("Data Management");
  await app.screen.waitForText("Manage Your Data");
  return { profile, folder };
}

// The system's confirmation, once it is up.
async function confirmation(): Promise<string> {
  const deadline = Date.now() + 10_000;
  for (;;) {
    const text = await app!.session.alertText().catch(() => null);
    if (text !== null) return text;
    if (Date.now() > deadline) throw new Error("No confirmation appeared");
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function closeApp(): Promise<void> {
  await app!.close();
  app = null;
}

const backupRecordsIn = (profile: TestProfile) => {
  const rows = readRows(profile.databasePath);
  return Object.fromEntries(BACKUP_RECORD_KEYS.map((key) => [key, recordFromRows(key, rows)]));
};

it("a backup saved through the save dialog fills another profile with the same records, photo included", { timeout: 180_000 }, async () => {
  const today = todayKey();
  const source = await openDataManagementOf({
    profile: person("Zoë"),
    goals: { calories: 1900, protein: 120, carbs: 220, fat: 60, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
    [`logData/${today}`]: { meals: [{ id: 1, name: "Pho 🍜 &amp; rice", calories: 640, protein: 30, carbs: 80, fat: 15, mealType: "Lunch" }], water: 2, lastWaterLogTime: null },
    [`workoutLog/${today}`]: [{ id: 2, name: "Cycling", duration: 45, caloriesBurned: 400 }],
    [`journal/${today}`]: { note: "Ωμέγα day", mood: "happy" },
    [`weightLog/${today}`]: 63.2,
    customMeals: [{ id: "custom-1", name: "Soup", calories: 300 }],
    progressPhotos: [{ id: 3, date: today, url: photo }],
    shoppingList: [{ id: 4, name: "Rice", checked: true }],
    activeWorkoutPlan: { planId: "wp_1", startDate: today },
  });
  await app!.screen.click(button("Export", SECTION));
  await app!.screen.waitForToast("Data export started!");
  const fileName = `fenruda_backup_${today}.json`;
  expect(readdirSync(source.folder)).toEqual([fileName]);
  const backup = JSON.parse(readFileSync(join(source.folder, fileName), "utf8"));
  expect(backup.progressPhotos[0].url).toBe(photo);
  expect(backup).not.toHaveProperty("profile");
  await closeApp();
  const exported = backupRecordsIn(source.profile);
  expect((exported.progressPhotos as Array<{ url: string }>)[0]!.url).toMatch(/^picture:[0-9a-f]{64}$/);

  const target = await openDataManagementOf({ profile: person("Bo"), goals: { calories: 2500 } });
  copyFileSync(join(source.folder, fileName), join(target.folder, fileName));
  // Cancelled first: nothing changes.
  await app!.screen.click(button("Import", SECTION));
  expect(await confirmation()).toBe(CONFIRMATION);
  await app!.session.dismissAlert();
  // The same file again, confirmed this time.
  await app!.screen.click(button("Import", SECTION));
  expect(await confirmation()).toBe(CONFIRMATION);
  await app!.session.acceptAlert();
  await app!.screen.waitForToast("Data successfully imported!");
  await app!.screen.find(`${SECTION}//ul[@aria-label='Copies before import']/li[.//button[normalize-space()='Restore']]`);
  await closeApp();

  expect(backupRecordsIn(target.profile)).toEqual(exported);
  expect((recordFromRows("profile", readRows(target.profile.databasePath)) as { name: string }).name).toBe("Bo");
  const copies = readdirSync(join(target.profile.appDataDir, "backups")).filter((name) => name.startsWith("fenruda-before-import-"));
  expect(copies).toHaveLength(1);
  const copy = JSON.parse(readFileSync(join(target.profile.appDataDir, "backups", copies[0]!), "utf8"));
  expect(copy.goals).toEqual({ calories: 2500 });
  expect(existsSync(join(target.folder, fileName))).toBe(true);
});
