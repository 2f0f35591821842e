// Reports figures over five years of food log, workouts and weights. The figures of the
// charts are pure functions and are timed in Node; opening the view and switching its
// range are timed in Chromium (headless, browser mode) as the script time of one click,
// as bench/foodLog.ts does: React commits the update inside the click handler, so the
// time until the DOM shows the change covers the figures and the drawing of all charts.
import type { Browser } from "playwright-core";
import { performance } from "node:perf_hooks";
import { shiftDayKey } from "../core/dayLog/dayKeys";
import type { WeightLog } from "../core/records/body";
import { todayKey } from "../core/store/dates";
import { mealTypeShares } from "../dashboard/reports/mealTypeShares";
import { reportPeriods, type ReportRangeKey } from "../dashboard/reports/reportRange";
import { reportColumns } from "../dashboard/reports/reportWindow";
import { periodWeights, sortedWeightDays, weightHistory } from "../dashboard/reports/weightSeries";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { spread, timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";

const ROUNDS = 15;
const today = todayKey();
const logData = generateHistory(today);
const workoutLog = generateWorkoutHistory(today);
// A weighing every other day, drifting slowly.
const weightLog: WeightLog = {};
for (let back = 1825; back >= 0; back -= 2) weightLog[shiftDayKey(today, -back)] = Math.round((72 + 6 * Math.sin(back / 200) + (back % 7) / 10) * 10) / 10;
const goals = { calories: 2200, protein: 120, carbs: 250, fat: 70, sugar: 30, fiber: 25, sodium: 2300, water: 8 };

// --- the figures of one range (pure logic, Node) ------------------------------
function figuresOnce(range: ReportRangeKey) {
  const periods = reportPeriods(range, today);
  reportColumns(periods, logData, workoutLog, goals);
  mealTypeShares(
    logData,
    periods.flatMap(({ days }) => days),
  );
  const days = sortedWeightDays(weightLog);
  periodWeights(weightLog, days, periods, 75);
  weightHistory(weightLog, days);
}
const nodeMs: Record<string, number[]> = {};
for (const range of ["days7", "year"] as const) {
  nodeMs[range] = [];
  for (let round = 0; round < 200; round++) {
    const started = performance.now();
    figuresOnce(range);
    nodeMs[range].push(performance.now() - started);
  }
}

// --- the page (Chromium) -------------------------------------------------------
const sidebarButton = (label: string) => `[...document.querySelectorAll("nav[aria-label=Main] button")].find((b) => b.textContent === ${JSON.stringify(label)})`;
const rangeButton = (label: string) => `[...document.querySelectorAll("[aria-label='Report range'] button")].find((b) => b.textContent === ${JSON.stringify(label)})`;
const REPORTS_VIEW = `document.querySelector("[data-view=reports]") !== null`;
const FIRST_TITLE = `document.querySelector("[data-view=reports] h3").textContent`;

interface Figures {
  open: number[];
  toYear: number[];
  toWeek: number[];
}

async function measure(browser: Browser, baseUrl: string, seed: Record<string, unknown>): Promise<Figures> {
  const figures: Figures = { open: [], toYear: [], toWeek: [] };
  const app = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE, ...seed } });
  try {
    await app.waitPastSplash();
    const { page } = app;
    for (let round = 0; round < ROUNDS; round++) {
      await app.goTo("Dashboard");
      await page.locator("[data-view=dashboard]").waitFor();
      figures.open.push(await page.evaluate<number>(timedClick(sidebarButton("Reports"), REPORTS_VIEW)));
    }
    for (let round = 0; round < ROUNDS; round++) {
      figures.toYear.push(await page.evaluate<number>(timedClick(rangeButton("1 year"), FIRST_TITLE)));
      figures.toWeek.push(await page.evaluate<number>(timedClick(rangeButton("7 days"), FIRST_TITLE)));
    }
  } finally {
    await app.close();
  }
  return figures;
}

const { history, bare } = await withPreviewBrowser(async (browser, baseUrl) => ({
  history: await measure(browser, baseUrl, { logData, workoutLog, weightLog, goals }),
  bare: await measure(browser, baseUrl, {}),
}));

console.log(`reports history: ${Object.keys(logData).length} days of meals, ${Object.keys(workoutLog).length} of workouts, ${Object.keys(weightLog).length} weighed days`);
console.log("figures of all charts, from the records (Node, 200 runs):");
console.log(`  7 days: ${spread(nodeMs.days7, { digits: 3 })}`);
console.log(`  1 year: ${spread(nodeMs.year, { digits: 3 })}`);
const rows: Array<[string, keyof Figures]> = [
  [`open the reports from the dashboard, 7 days (${ROUNDS} runs)`, "open"],
  [`switch the range from 7 days to 1 year (${ROUNDS} runs)`, "toYear"],
  [`switch the range from 1 year to 7 days (${ROUNDS} runs)`, "toWeek"],
];
for (const [what, key] of rows) {
  console.log(`${what}, script time of the click (Chromium):`);
  console.log(`  five years of history: ${spread(history[key], { upper: 0.95 })}`);
  console.log(`  bare store:            ${spread(bare[key], { upper: 0.95 })}`);
}
