// The badge rules over five years of history. One full pass with nothing unlocked yet
// (every rule tried: the first start after importing a long backup) and one with every
// met badge stored (the pass after an ordinary change), in Node and in Chromium (the
// rules bundled on their own and run in a blank page). Then, in the built app (headless
// Chromium, browser mode), a meal added through Quick Add over five years of food log:
// the click until the entry shows, and the click until the timers it queued (the store
// write and the badge pass) have run. The app's history there is the food log alone, as
// five years of every log do not fit the browser's storage quota.
import { resolve } from "node:path";
import { performance } from "node:perf_hooks";
import { build, type Rolldown } from "vite";
import type { Achievement } from "../core/records/achievements";
import { defaultRecord } from "../core/records/schema";
import { shiftDayKey } from "../core/dayLog/dayKeys";
import type { LogData, MealPlan } from "../core/records/foodLog";
import { todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { evaluateAchievements, type AchievementRecords } from "../social/achievements/achievementRules";
import { spread, timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";

type EvaluateAchievements = typeof evaluateAchievements;

const SAMPLES = 400;
const ROUNDS = 15;

const today = todayKey();
const days = 1826;

// Four of a day's meals carry a cost, so the budget rules add real figures.
function withCosts(logData: LogData): LogData {
  return Object.fromEntries(
    Object.entries(logData).map(([day, log]) => [day, { ...log, meals: (log.meals ?? []).map((meal, i) => (i === 3 ? meal : { ...meal, cost: Math.round(meal.calories * 0.6) / 100 })) }]),
  );
}

const logData = withCosts(generateHistory(today, days));
const workoutLog = generateWorkoutHistory(today, days);
// Every other week planned, so the plan rule walks every key without an early hit.
const mealPlan: MealPlan = {};
for (let back = 0; back < days; back++) if (Math.floor(back / 6) % 2 === 0) mealPlan[shiftDayKey(today, -back)] = { lunch: [{ name: "Soup", calories: 300 }] };
const sleepLog = Object.fromEntries(Object.keys(logData).map((day) => [day, { bedtime: "23:00", wakeup: "07:00", duration: 8 }]));
const weightLog = Object.fromEntries(Object.keys(logData).map((day, i) => [day, 80 - (i % 50) / 10]));

const records: AchievementRecords = {
  logData,
  goals: defaultRecord("goals"),
  profile: { ...ONBOARDED_PROFILE },
  customMeals: [],
  sleepLog,
  progressPhotos: [],
  weightLog,
  workoutLog,
  customWorkoutPlans: [],
  mealPlan,
  shoppingList: [],
  groceries: [],
  budgetSettings: defaultRecord("budgetSettings"),
  fastingData: defaultRecord("fastingData"),
  challenges: {},
};

function timePasses(stored: readonly Achievement[]): number[] {
  const micros: number[] = [];
  const now = new Date();
  for (let sample = 0; sample < SAMPLES; sample++) {
    const started = performance.now();
    evaluateAchievements(records, stored, now);
    micros.push((performance.now() - started) * 1000);
  }
  return micros;
}

// Warm the engine first, as a running app would be.
timePasses([]);
const firstPass = timePasses([]);
const met = evaluateAchievements(records, [], new Date());
const stored = met.map((id) => ({ id, date: new Date().toISOString() }));
const laterPass = timePasses(stored);

// The rules as one script that sets globalThis.achievementRules.
async function bundledRules(): Promise<string> {
  const result = await build({
    configFile: false,
    logLevel: "warn",
    build: {
      write: false,
      lib: { entry: resolve(import.meta.dirname, "../social/achievements/achievementRules.ts"), name: "achievementRules", formats: ["iife"], fileName: "rules" },
    },
  });
  const outputs = (Array.isArray(result) ? result : [result]) as Rolldown.RolldownOutput[];
  return outputs[0].output[0].code;
}

// --- the same passes in the page, and a record change in the app ------------------------
const rulesScript = await bundledRules();
const pagePasses: Record<"first" | "later", number[]> = { first: [], later: [] };
const clickMs: number[] = [];
const settledMs: number[] = [];
await withPreviewBrowser(async (browser, baseUrl) => {
  const blank = await browser.newPage();
  await blank.addScriptTag({ content: rulesScript });
  for (const [kind, list] of [["first", []], ["later", stored]] as const) {
    pagePasses[kind] = await blank.evaluate(
      ({ records, list, samples }) => {
        const { evaluateAchievements } = (globalThis as unknown as { achievementRules: { evaluateAchievements: EvaluateAchievements } }).achievementRules;
        const now = new Date();
        const micros: number[] = [];
        for (let sample = 0; sample < samples * 2; sample++) {
          const started = performance.now();
          evaluateAchievements(records, list, now);
          if (sample >= samples) micros.push((performance.now() - started) * 1000);
        }
        return micros;
      },
      { records, list, samples: SAMPLES },
    );
  }
  await blank.close();

  const app = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE, logData, achievements: stored } });
  await app.waitPastSplash();
  await app.goTo("Log Food");
  const { page } = app;
  const storeErrors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") storeErrors.push(message.text());
  });
  await page.getByRole("list", { name: "Today's Log" }).waitFor();
  const addButton = `[...document.querySelectorAll("button")].find((b) => b.textContent === "Add to Log")`;
  const logLength = `document.querySelectorAll("[aria-label=\\"Today's Log\\"] > li").length`;
  // The first adds move the seeded log into day rows; they are not counted.
  for (let round = -4; round < ROUNDS * 2; round++) {
    await page.getByRole("button", { name: "Quick Add", exact: true }).click();
    await page.getByPlaceholder("Calories*").fill(String(100 + round));
    if (round % 2 === 0) {
      const ms = await page.evaluate<number>(timedClick(addButton, logLength));
      if (round >= 0) clickMs.push(ms);
      continue;
    }
    // Timers of equal delay run in the order they were set: one set after the click
    // runs after the write and the pass that the click queued.
    const ms = await page.evaluate<number>(`new Promise((resolve) => {
      const started = performance.now();
      ${addButton}.click();
      setTimeout(() => resolve(performance.now() - started), 0);
    })`);
    if (round >= 0) settledMs.push(ms);
  }
  if (storeErrors.length > 0) throw new Error(`The app reported errors, so its figures would not be its usual ones: ${storeErrors[0]}`);
  await app.close();
});

const mealCount = Object.values(logData).reduce((sum, day) => sum + (day.meals?.length ?? 0), 0);
const micros = (values: number[]) => spread(values, { upper: 0.95, unit: "µs", digits: 0 });
console.log(`achievements over ${days} days: ${mealCount} meals, ${Object.values(workoutLog).flat().length} workouts, ${Object.keys(mealPlan).length} plan days, ${Object.keys(sleepLog).length} nights`);
console.log(`  one pass, nothing unlocked yet: Node ${micros(firstPass)}; Chromium ${micros(pagePasses.first)} (${SAMPLES} runs each)`);
console.log(`  one pass, the ${stored.length} met badges stored: Node ${micros(laterPass)}; Chromium ${micros(pagePasses.later)}`);
console.log(`  add a meal through Quick Add in the app, click until the entry shows (${ROUNDS} runs): ${spread(clickMs, { upper: 0.95 })}`);
console.log(`  the same, until the store write and the badge pass have run (${ROUNDS} runs): ${spread(settledMs, { upper: 0.95 })}`);
