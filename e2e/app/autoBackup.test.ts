import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { todayKey } from "../../core/store/dates";
import { automaticBackupName, backupsToRemove } from "../../settings/data/automatic/backupRotation";
import { writeRecord } from "./databaseFile";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { ONBOARDED } from "../support/onboardedProfile";

let profile: TestProfile | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
  profile = null;
});

const FOREIGN_FILE = "fenruda_backup_2024-01-01.json";

const backupFolder = () => join(profile!.appDataDir, "backups");
const filesInFolder = () => (existsSync(backupFolder()) ? readdirSync(backupFolder()).sort() : []);

// A profile whose database exists (made by one short start, closed long before a copy is
// due) and holds these records.
async function profileWith(records: Record<string, unknown>): Promise<TestProfile> {
  const made = new TestProfile();
  profile = made;
  app = await FenrudaApp.launch(made);
  await app.close();
  app = null;
  for (const [key, value] of Object.entries(records)) writeRecord(made.databasePath, key, value);
  // Whatever the short start may have left is not what this test looks for.
  rmSync(backupFolder(), { recursive: true, force: true });
  return made;
}

async function waitForFile(name: string): Promise<string> {
  const path = join(backupFolder(), name);
  await expect.poll(() => existsSync(path), { timeout: 30_000, interval: 250 }).toBe(true);
  return readFileSync(path, "utf8");
}

it("writes today's copy of the records after start, once a day", { timeout: 180_000 }, async () => {
  const today = todayKey();
  const logData = { [today]: { meals: [{ id: 1, name: "Porridge", calories: 320, protein: 11, carbs: 54, fat: 6, mealType: "Breakfast" }], water: 4 } };
  const journal = { [today]: { note: "Long walk by the river", mood: "happy" } };
  const goals = { calories: 2100, protein: 120, carbs: 240, fat: 70, sugar: 30, fiber: 25, sodium: 2300, water: 8 };
  await profileWith({ profile: ONBOARDED, logData, journal, goals });

  app = await FenrudaApp.launch(profile!);
  const text = await waitForFile(automaticBackupName(today));
  expect(JSON.parse(text)).toMatchObject({ version: "1.0.0", logData, journal, goals });
  expect(filesInFolder()).toEqual([automaticBackupName(today)]);

  // A second start the same day leaves the copy as it was.
  await app.close();
  app = await FenrudaApp.launch(profile!);
  await app.screen.waitForMainLayout();
  await new Promise((resolve) => setTimeout(resolve, 10_000));
  expect(readFileSync(join(backupFolder(), automaticBackupName(today)), "utf8")).toBe(text);
  expect(filesInFolder()).toEqual([automaticBackupName(today)]);
});

it("after writing today's copy removes the older copies the rotation does not keep, and nothing else", { timeout: 180_000 }, async () => {
  const today = todayKey();
  await profileWith({ profile: ONBOARDED });
  mkdirSync(backupFolder(), { recursive: true });
  const older = Array.from({ length: 20 }, (_, i) => automaticBackupName(shiftDayKey(today, -(i + 1))));
  for (const name of [...older, FOREIGN_FILE]) writeFileSync(join(backupFolder(), name), `{"version":"1.0.0","name":"${name}"}`);

  app = await FenrudaApp.launch(profile!);
  await waitForFile(automaticBackupName(today));
  const present = [...older, FOREIGN_FILE, automaticBackupName(today)];
  const removed = new Set(backupsToRemove(present, today));
  const expected = present.filter((name) => !removed.has(name)).sort();
  await expect.poll(filesInFolder, { timeout: 10_000, interval: 250 }).toEqual(expected);
  // Whatever the weekday: today, the six days before, and the file that is no automatic copy.
  expect(expected).toEqual(expect.arrayContaining([FOREIGN_FILE, ...[0, 1, 2, 3, 4, 5, 6].map((back) => automaticBackupName(shiftDayKey(today, -back)))]));
  expect(readFileSync(join(backupFolder(), FOREIGN_FILE), "utf8")).toContain(FOREIGN_FILE);
});
