import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { generateHistory } from "../../bench/generateHistory";
import { dayRows, wholeRecordRows, writeDatabase } from "../../bench/historyDatabase";
import { todayKey } from "../../core/store/dates";
import { readRows } from "./databaseFile";
import { decodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { ONBOARDED } from "../support/onboardedProfile";

// Milliseconds between the click and SIGKILL; a change must survive from 50 ms on.
const DELAYS_MS = [0, 50, 150];
const TRIALS = 3;

interface Trial {
  history: string;
  delayMs: number;
  lost: boolean;
}

let templates: string;
const trials: Trial[] = [];

beforeAll(() => {
  templates = mkdtempSync(join(tmpdir(), "fenruda-crash-"));
  writeDatabase(join(templates, "fresh.db"), wholeRecordRows({ profile: ONBOARDED }));
  const today = todayKey();
  writeDatabase(join(templates, "five-years.db"), dayRows({ profile: ONBOARDED, logData: generateHistory(today) }));
});

afterAll(() => {
  rmSync(templates, { recursive: true, force: true });
  console.log("Changes lost when the program is killed after a click:");
  console.table(trials.map((trial) => ({ history: trial.history, "ms after the click": trial.delayMs, lost: trial.lost })));
});

const storedGlasses = (databasePath: string): number => {
  const text = readRows(databasePath)[`logData/${todayKey()}`];
  return text === undefined ? 0 : ((decodeStoredText(text) as { water?: number }).water ?? 0);
};

// Starts on a copy of the template, adds a glass, kills the program `delayMs` after the
// click was dispatched and reads what the database kept.
async function trial(template: string, delayMs: number): Promise<boolean> {
  const profile = new TestProfile();
  let app: FenrudaApp | null = null;
  try {
    mkdirSync(profile.appDataDir, { recursive: true });
    copyFileSync(join(templates, template), profile.databasePath);
    app = await FenrudaApp.launch(profile);
    await app.screen.waitForMainLayout();
    await app.screen.find(`//button[@aria-label='Add a glass']`);
    const before = storedGlasses(profile.databasePath);
    const pid = app.pid();
    if (pid === null) throw new Error("no process to kill");
    await app.session.execute(`document.querySelector('[aria-label="Add a glass"]').click(); return true;`);
    await new Promise((resolve) => setTimeout(resolve, delayMs));
    process.kill(pid, "SIGKILL");
    await app.close().catch(() => {});
    app = null;
    return storedGlasses(profile.databasePath) !== before + 1;
  } finally {
    await app?.close().catch(() => {});
    profile.remove();
  }
}

describe.each([
  ["a fresh profile", "fresh.db"],
  ["five years of history", "five-years.db"],
])("a crash just after a click, with %s", (history, template) => {
  it.each(DELAYS_MS)("%s ms after the click", async (delayMs) => {
    for (let i = 0; i < TRIALS; i++) trials.push({ history, delayMs, lost: await trial(template, delayMs) });
    // At 0 ms the change may still be in the page; the table shows how often.
    if (delayMs >= 50) expect(trials.filter((t) => t.history === history && t.delayMs === delayMs && t.lost)).toEqual([]);
  }, 180_000);
});
