// Before and after in one run: the baseline build and this tree's build, started
// alternately over the same five-year food log, driven through the real window and its
// bridge. Prints median and range per build; asserts nothing about time.
// Usage: tsx bench/appBeforeAfter.ts <baseline executable> <baseline label>
import { copyFileSync, existsSync, mkdirSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { todayKey } from "../core/store/dates";
import { APP_BINARY } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { BenchApp, DASHBOARD_ARRIVAL } from "./benchApp";
import { generateHistory } from "./generateHistory";
import { committedMeals, dayFingerprint, dayRows, storedHistory, wholeRecordRows, writeDatabase, type StoredHistory } from "./historyDatabase";
import { startTimeMs } from "./processTree";
import { ONBOARDED } from "../e2e/support/onboardedProfile";

const RUNS = 5;
const FOOD_QUERY = "chicken";
const GRAMS = "150";

interface Build {
  label: string;
  binary: string;
}

interface Template {
  profile: TestProfile;
  history: StoredHistory;
}

interface Run {
  startToDashboardMs: number;
  addFoodMs: number;
  added: string;
}

const [baselineBinary, baselineLabel = "baseline"] = process.argv.slice(2);
if (!baselineBinary) throw new Error("usage: appBeforeAfter.ts <baseline executable> [label]");
const builds: Build[] = [
  { label: baselineLabel, binary: baselineBinary },
  { label: "this tree", binary: APP_BINARY },
];
const today = todayKey();
const history = generateHistory(today);
const days = Object.keys(history).length;
const seed = { profile: ONBOARDED, logData: history };

async function dashboardStreak(app: BenchApp): Promise<number> {
  const text = await app.session.waitFor<string>(
    `return document.querySelector("[aria-label='Logging Streak'] .text-4xl")?.textContent`,
    "the logging streak",
    30_000,
  );
  return Number(text);
}

// Starts the build once on the seeded history so that later starts see the file as that
// build leaves it (a build with day rows may rewrite an older layout at its first start).
// Tries the whole-record layout first, then day rows, and keeps the first one the page
// shows: the streak counts the seeded days only when the history was read.
async function prepareTemplate(build: Build): Promise<Template> {
  for (const rows of [wholeRecordRows(seed), dayRows(seed)]) {
    const profile = new TestProfile();
    mkdirSync(profile.appDataDir, { recursive: true });
    writeDatabase(profile.databasePath, rows);
    const app = await BenchApp.launch(build.binary, profile);
    const streak = await dashboardStreak(app);
    await app.close();
    const stored = storedHistory(profile.databasePath);
    if (streak > 1 && stored && stored.days >= days) return { profile, history: stored };
    profile.remove();
  }
  throw new Error(`${build.label} shows none of the ${days} seeded days in either layout`);
}

function profileFrom(template: Template): TestProfile {
  const profile = new TestProfile();
  mkdirSync(profile.appDataDir, { recursive: true });
  for (const name of readdirSync(template.profile.appDataDir).filter((n) => /^fenruda\.db(-wal)?$/.test(n))) {
    copyFileSync(join(template.profile.appDataDir, name), join(profile.appDataDir, name));
  }
  return profile;
}

// From the click on the add button to the moment the entry is committed in the file.
async function addFood(app: BenchApp, databasePath: string): Promise<{ ms: number; added: string }> {
  await app.click("//nav[@aria-label='Main']//button[normalize-space()='Log Food']");
  await app.session.waitFor("return document.querySelector(\"[data-view='log']\")", "the food log");
  await app.session.type(await app.findOne("//input[@aria-label='Food name']"), FOOD_QUERY);
  await app.click("//button[@aria-label='Search']");
  const grams = await app.findOne("(//ul[@aria-label='Search Results']//input[starts-with(@aria-label, 'Grams of ')])[1]");
  // An emptied field shows the serving size again, so the typed amount replaces a selection.
  await app.session.execute(`document.querySelector("ul[aria-label='Search Results'] input").select()`);
  await app.session.type(grams, GRAMS);
  const add = await app.findOne("(//ul[@aria-label='Search Results']//button[starts-with(@aria-label, 'Add ')])[1]");
  const before = committedMeals(databasePath, today).length;
  const fingerprint = dayFingerprint(databasePath, today);
  const started = performance.now();
  await app.session.click(add);
  for (;;) {
    // Decoding the record is slow; do it only once the day's row has changed.
    if (dayFingerprint(databasePath, today) !== fingerprint) {
      const ms = performance.now() - started;
      const meals = committedMeals(databasePath, today);
      if (meals.length > before) return { ms, added: meals.at(-1)!.name };
    }
    if (performance.now() - started > 20_000) throw new Error("the added food was not committed within 20 s");
    await new Promise((r) => setTimeout(r, 2));
  }
}

async function measure(build: Build, template: Template): Promise<Run> {
  const profile = profileFrom(template);
  const app = await BenchApp.launch(build.binary, profile);
  try {
    const shownAt = await app.session.executeAsync<number>(DASHBOARD_ARRIVAL);
    if (shownAt < 0) throw new Error("the dashboard was shown before it could be timed");
    const startToDashboardMs = shownAt - startTimeMs(app.pid);
    const { ms: addFoodMs, added } = await addFood(app, profile.databasePath);
    return { startToDashboardMs, addFoodMs, added };
  } finally {
    await app.close();
    profile.remove();
  }
}

const column = (text: string) => text.padEnd(28);
const LABEL_WIDTH = 52;

function medianAndRange(values: number[]): string {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return column(`${median.toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1)!.toFixed(0)})`);
}

if (!existsSync(APP_BINARY)) throw new Error(`${APP_BINARY} is missing: run make build first`);
const templates = new Map<Build, Template>();
for (const build of builds) templates.set(build, await prepareTemplate(build));
const runs = new Map<Build, Run[]>(builds.map((b) => [b, []]));
try {
  // Alternating, and in turn which one goes first, so a slower moment of the machine
  // does not fall on one build only.
  for (let round = 0; round < RUNS; round++) {
    for (const build of round % 2 === 0 ? builds : [...builds].reverse()) runs.get(build)!.push(await measure(build, templates.get(build)!));
  }
} finally {
  for (const template of templates.values()) template.profile.remove();
}

console.log(`\nthe real app over a ${days}-day food log, ${RUNS} runs per build, alternating; median (min–max)`);
console.log(`${"".padEnd(LABEL_WIDTH)}${builds.map((b) => column(b.label)).join("")}`);
const row = (name: string, pick: (run: Run) => number) =>
  console.log(`${name.padEnd(LABEL_WIDTH)}${builds.map((b) => medianAndRange(runs.get(b)!.map(pick))).join("")}`);
row("process start to dashboard in the document", (r) => r.startToDashboardMs);
row("add a food: click to entry committed in the file", (r) => r.addFoodMs);
console.log(`  the food: the first result for "${FOOD_QUERY}", ${GRAMS} g typed, logged as ${runs.get(builds[0])![0].added}`);
for (const build of builds) {
  const stored = templates.get(build)!.history;
  console.log(`  ${build.label}: food log stored as ${stored.layout} (${stored.days} days, ${stored.mebibytes.toFixed(2)} MiB)`);
}
