// View switches, logging a food and the end of the splash, in the real app (WebKitGTK under
// Xvfb) over five years of history. Each switch is timed in the page: from the click's
// dispatch to the last change React made to the page (script), and to the task after the
// next animation frame (the frame is painted by then). Prints median and range; asserts
// nothing about time.
// Usage: tsx bench/viewSwitch.ts [executable] [runs]
import { existsSync, mkdirSync } from "node:fs";
import { todayKey } from "../core/store/dates";
import { APP_BINARY } from "../e2e/app/fenrudaApp";
import { TestProfile } from "../e2e/app/profile";
import { encodeStoredText } from "../e2e/support/storedRecords";
import { BenchApp } from "./benchApp";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";
import { wholeRecordRows, writeDatabase } from "./historyDatabase";

const BINARY = process.argv[2] ?? APP_BINARY;
const RUNS = Number(process.argv[3] ?? 5);
const FOOD_QUERY = "chicken";
const ONBOARDED = {
  name: "Ada", age: 36, weight: 64, height: 170, gender: "female", activityLevel: "1.55",
  weightGoal: "maintain", goalWeight: 62, hasCompletedOnboarding: true,
};

const today = todayKey();
const logData = generateHistory(today);
const workoutLog = generateWorkoutHistory(today);
const days = Object.keys(logData).length;

type Rows = Record<string, string>;
const byDay = (key: string, record: Record<string, unknown>): Rows =>
  Object.fromEntries(Object.entries(record).map(([day, value]) => [`${key}/${day}`, encodeStoredText(value)]));
const freshRows: Rows = wholeRecordRows({ profile: ONBOARDED });
const historyRows: Rows = { ...freshRows, ...byDay("logData", logData), ...byDay("workoutLog", workoutLog) };

interface Timing {
  script: number;
  frame: number;
}

// In the page: clicks the element the expression finds and resolves with the timing. Only
// changes inside the main column and the sidebar count, so the clock's tick is not one.
const TIMED_CLICK = `const [find, done] = [arguments[0], arguments[1]];
  const target = new Function("return " + find)();
  if (!target) return done({ error: "not found: " + find });
  let last = 0;
  const observer = new MutationObserver(() => { last = performance.now(); });
  for (const root of [document.querySelector("main"), document.querySelector("nav[aria-label='Main']"), document.body]) {
    if (root) { observer.observe(root, { childList: true, subtree: true, characterData: true, attributes: root !== document.body }); break; }
  }
  const started = performance.now();
  target.click();
  const returned = performance.now();
  requestAnimationFrame(() => setTimeout(() => {
    const painted = performance.now();
    observer.disconnect();
    done({ script: Math.max(returned, last) - started, frame: painted - started });
  }, 0));`;

// In the page: clicks, and until a second later measures the longest gap between the
// turns of a message loop, i.e. the longest task the main thread ran meanwhile.
const TIMED_CLICK_WITH_STALL = `const [find, done] = [arguments[0], arguments[1]];
  const target = new Function("return " + find)();
  if (!target) return done({ error: "not found: " + find });
  const channel = new MessageChannel();
  let previous = performance.now();
  let longest = 0;
  let frame = 0;
  const started = performance.now();
  channel.port1.onmessage = () => {
    const now = performance.now();
    longest = Math.max(longest, now - previous);
    previous = now;
    if (now - started < 1000) channel.port2.postMessage(0);
    else done({ frame, longest });
  };
  target.click();
  requestAnimationFrame(() => setTimeout(() => { frame = performance.now() - started; }, 0));
  channel.port2.postMessage(0);`;

const sidebarButton = (label: string) =>
  `[...document.querySelectorAll("nav[aria-label='Main'] button")].find((b) => b.textContent.trim() === ${JSON.stringify(label)})`;

async function timedClick(app: BenchApp, find: string): Promise<Timing> {
  const result = await app.session.executeAsync<Timing & { error?: string }>(TIMED_CLICK, find);
  if (result.error) throw new Error(result.error);
  return result;
}

async function settle(app: BenchApp): Promise<void> {
  await app.session.executeAsync(`const done = arguments[0]; requestAnimationFrame(() => setTimeout(done, 150));`);
}

async function launch(rows: Rows): Promise<{ app: BenchApp; profile: TestProfile }> {
  const profile = new TestProfile();
  mkdirSync(profile.appDataDir, { recursive: true });
  writeDatabase(profile.databasePath, rows);
  return { app: await BenchApp.launch(BINARY, profile), profile };
}

// From the end of the splash to the first frame of the main layout, from the page's marks.
async function splashGap(app: BenchApp): Promise<number> {
  return app.session.waitFor<number>(
    `const [end] = performance.getEntriesByName("fenruda:splash-end");
     const [drawn] = performance.getEntriesByName("fenruda:main-drawn");
     return end && drawn ? Math.max(drawn.startTime - end.startTime, 0.001) : 0;`,
    "the main layout after the splash",
    30_000,
  );
}

async function dashboardShown(app: BenchApp): Promise<void> {
  await app.session.waitFor(`return document.querySelector("[data-view='dashboard']") !== null`, "the dashboard", 30_000);
}

interface SwitchRuns {
  first: Timing[];
  again: Timing[];
  back: Timing[];
}

const switches = new Map<string, SwitchRuns>();
const gaps = { fresh: [] as number[], history: [] as number[] };
const logFood: Array<{ frame: number; longest: number }> = [];

async function switchAround(app: BenchApp, labels: string[], pass: "first" | "again"): Promise<void> {
  for (const label of labels) {
    const runs = switches.get(label) ?? { first: [], again: [], back: [] };
    switches.set(label, runs);
    runs[pass].push(await timedClick(app, sidebarButton(label)));
    await settle(app);
    const back = await timedClick(app, sidebarButton("Dashboard"));
    if (pass === "again") runs.back.push(back);
    await settle(app);
  }
}

async function logAFood(app: BenchApp): Promise<void> {
  await app.click("//nav[@aria-label='Main']//button[normalize-space()='Log Food']");
  await app.session.waitFor(`return document.querySelector("[data-view='log']")`, "the food log");
  await app.session.type(await app.findOne("//input[@aria-label='Food name']"), FOOD_QUERY);
  await app.click("//button[@aria-label='Search']");
  await app.findOne("(//ul[@aria-label='Search Results']//button[starts-with(@aria-label, 'Add ')])[1]");
  await settle(app);
  const result = await app.session.executeAsync<{ frame: number; longest: number; error?: string }>(
    TIMED_CLICK_WITH_STALL,
    `document.querySelector("ul[aria-label='Search Results'] button[aria-label^='Add ']")`,
  );
  if (result.error) throw new Error(result.error);
  logFood.push(result);
  await app.click("//nav[@aria-label='Main']//button[normalize-space()='Dashboard']");
  await dashboardShown(app);
}

function medianAndRange(values: number[]): string {
  if (values.length === 0) return "–";
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `${median.toFixed(1)} (${sorted[0].toFixed(1)}–${sorted.at(-1)!.toFixed(1)})`;
}

if (!existsSync(BINARY)) throw new Error(`${BINARY} is missing: run make build first`);
for (let run = 0; run < RUNS; run++) {
  {
    const { app, profile } = await launch(freshRows);
    try {
      gaps.fresh.push(await splashGap(app));
    } finally {
      await app.close();
      profile.remove();
    }
  }
  const { app, profile } = await launch(historyRows);
  try {
    gaps.history.push(await splashGap(app));
    await dashboardShown(app);
    await settle(app);
    const labels = await app.session.execute<string[]>(
      `return [...document.querySelectorAll("nav[aria-label='Main'] button")].map((b) => b.textContent.trim()).filter((l) => l !== "Dashboard" && l !== "Timer")`,
    );
    await switchAround(app, labels, "first");
    await switchAround(app, labels, "again");
    await logAFood(app);
  } finally {
    await app.close();
    profile.remove();
  }
}

const W = 22;
const cell = (text: string) => text.padEnd(W);
console.log(`\nthe real app (WebKitGTK, Xvfb), ${days} days of food and workout history, ${RUNS} runs; ms, median (min–max)`);
console.log(`script: click dispatched to React's last change; frame: click to the task after the next animation frame`);
console.log(
  `${"dashboard → view".padEnd(18)}${cell("first: script")}${cell("first: frame")}${cell("again: script")}${cell("again: frame")}${cell("→ dashboard: script")}${cell("→ dashboard: frame")}`,
);
for (const [label, runs] of switches) {
  const pick = (timings: Timing[], key: keyof Timing) => cell(medianAndRange(timings.map((t) => t[key])));
  console.log(
    `${label.padEnd(18)}${pick(runs.first, "script")}${pick(runs.first, "frame")}${pick(runs.again, "script")}${pick(runs.again, "frame")}${pick(runs.back, "script")}${pick(runs.back, "frame")}`,
  );
}
console.log(`log a food (first "${FOOD_QUERY}" result): click to painted frame ${medianAndRange(logFood.map((r) => r.frame))}, longest main-thread task within 1 s ${medianAndRange(logFood.map((r) => r.longest))}`);
console.log(`splash end to main layout drawn: fresh profile ${medianAndRange(gaps.fresh)}, ${days}-day profile ${medianAndRange(gaps.history)}`);
