// The daily automatic copy over five years of history (food log, workouts, weights, journal,
// meal plan). In Node: building the backup text, which runs on the page's one thread.
// In the real app (run under a virtual display): how late the page's timers ran while the
// app made its copy at start, against a second start the same day that makes none; the
// longest lateness is the longest stretch the page could not answer the user. The watch
// begins once the start's own work is done and spans the moment the copy is due.
import { existsSync, mkdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { performance } from "node:perf_hooks";
import { todayKey } from "../core/store/dates";
import { bindRootRecords } from "../core/store/rootRecords";
import { memoryStore } from "../core/testing/storeFixture";
import { APP_BINARY } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { encodeStoredText } from "../e2e/support/storedRecords";
import { buildBackupText } from "../settings/data/backup/backupDocument";
import { automaticBackupName } from "../settings/data/automatic/backupRotation";
import { BenchApp } from "./benchApp";
import { spread } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";
import { dayRows, writeDatabase } from "./historyDatabase";
import { ONBOARDED } from "../e2e/support/onboardedProfile";

const SAMPLES = 20;
// From a little after the main layout shows (the start's own work done) to well past the
// copy's due time, which is the first-backup delay after the layout shows.
const SETTLE_MS = 3_000;
const WATCH_MS = 8_000;
const TICK_MS = 20;

const today = todayKey();
const days = 1826;
const logData = generateHistory(today, days);
const dayList = Object.keys(logData);
const records = {
  profile: ONBOARDED,
  logData,
  workoutLog: generateWorkoutHistory(today, days),
  weightLog: Object.fromEntries(dayList.map((day, i) => [day, 80 - (i % 50) / 10])),
  journal: Object.fromEntries(dayList.map((day, i) => [day, { note: `Day ${i}: a walk, some reading, an early night.`, mood: "happy" }])),
  mealPlan: Object.fromEntries(dayList.map((day) => [day, { lunch: [{ name: "Soup", calories: 300 }] }])),
};

// --- the text, in Node ------------------------------------------------------------
await memoryStore(Object.fromEntries(Object.entries(records).map(([key, value]) => [key, encodeStoredText(value)])));
bindRootRecords();
let bytes = 0;
const buildMs: number[] = [];
for (let sample = -3; sample < SAMPLES; sample++) {
  const started = performance.now();
  const text = await buildBackupText(new Date());
  if (sample >= 0) buildMs.push(performance.now() - started);
  bytes = Buffer.byteLength(text);
}

// --- the app ------------------------------------------------------------------------
// Every TICK_MS a timer notes how late it ran; resolves with the lateness figures.
const WATCH_TIMERS = `const [watchMs, tickMs, done] = arguments;
  const late = [];
  const started = performance.now();
  let due = started + tickMs;
  const tick = () => {
    const now = performance.now();
    late.push(Math.max(0, now - due));
    if (now - started > watchMs) return done(late);
    due = now + tickMs;
    setTimeout(tick, tickMs);
  };
  setTimeout(tick, tickMs);`;

async function startAndWatch(profile: TestProfile): Promise<{ late: number[]; copyMs: number | null }> {
  const copy = join(profile.appDataDir, "backups", automaticBackupName(today));
  const existed = existsSync(copy);
  const app = await BenchApp.launch(APP_BINARY, profile);
  const launched = Date.now();
  try {
    await app.session.waitFor("return document.querySelector(\"nav[aria-label='Main']\") !== null", "the main layout", 30_000);
    await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
    const late = await app.session.executeAsync<number[]>(WATCH_TIMERS, WATCH_MS, TICK_MS);
    return { late, copyMs: existed ? null : existsSync(copy) ? statSync(copy).mtimeMs - launched : Number.NaN };
  } finally {
    await app.close();
  }
}

const profile = new TestProfile();
mkdirSync(profile.appDataDir, { recursive: true });
writeDatabase(profile.databasePath, dayRows(records));
const withCopy = await startAndWatch(profile);
const withoutCopy = await startAndWatch(profile);
const copyFile = join(profile.appDataDir, "backups", automaticBackupName(today));
const fileBytes = existsSync(copyFile) ? statSync(copyFile).size : 0;
profile.remove();

const mib = (n: number) => `${(n / 2 ** 20).toFixed(1)} MiB`;
const worst = (late: number[]) => `three longest ${[...late].sort((a, b) => b - a).slice(0, 3).map((ms) => ms.toFixed(0)).join(", ")} ms`;
console.log(`automatic backup over ${days} days (${dayList.length} days logged)`);
console.log(`  building the backup text in Node (${SAMPLES} runs, ${mib(bytes)}): ${spread(buildMs, { upper: 0.95 })}`);
console.log(`  real app, start that makes the copy (${mib(fileBytes)} on disk, written ${withCopy.copyMs?.toFixed(0)} ms after launch): page timers ${worst(withCopy.late)} over ${WATCH_MS / 1000} s`);
console.log(`  real app, second start the same day (no copy): page timers ${worst(withoutCopy.late)} over ${WATCH_MS / 1000} s`);
