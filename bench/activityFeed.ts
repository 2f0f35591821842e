// Activity-feed figures over five years of history (meals, workouts, every badge, a journal
// entry every fourth day). Building the list is a pure function and is timed in Node;
// opening the view is timed in Chromium (headless, browser mode, localStorage) as the
// script time of the sidebar click until the first rows are in the DOM, against a bare store:
// the first visit of a fresh page (which builds the list) and later visits.
import { performance } from "node:perf_hooks";
import type { Browser } from "playwright-core";
import { shiftDayKey } from "../core/dayLog/dayKeys";
import type { Achievement } from "../core/records/achievements";
import type { Journal } from "../core/records/journal";
import { parseDayKey, todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { achievementIds } from "../social/achievements/achievementDefinitions";
import { buildActivityFeed } from "../social/activity/activityFeed";
import { spread, timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";

const BUILD_ROUNDS = 200;
const FIRST_VISITS = 5;
const OPEN_ROUNDS = 15;
const DAYS = 1826;
// The rows the view draws first.
const SCREENFUL = 24;

const today = todayKey();
const logData = generateHistory(today, DAYS);
const workoutLog = generateWorkoutHistory(today, DAYS);
// Badges spread over the years, at noon of their day.
const achievements: Achievement[] = achievementIds.map((id, n) => {
  const day = parseDayKey(shiftDayKey(today, -DAYS + Math.floor(((n + 1) * DAYS) / (achievementIds.length + 1))));
  day.setHours(12);
  return { id, date: day.toISOString() };
});
const moods = ["happy", "neutral", "sad", "strong", "tired", null];
const journal: Journal = {};
for (let back = 0; back < DAYS; back += 4) {
  journal[shiftDayKey(today, -back)] = { note: back % 8 === 0 ? "Felt good after the walk &amp; a big lunch." : "", mood: moods[back % moods.length] ?? "happy" };
}

// --- building the list (pure logic, Node) -----------------------------------
const items = buildActivityFeed(logData, workoutLog, achievements, journal, {}).length;
const buildMs: number[] = [];
for (let round = 0; round < BUILD_ROUNDS; round++) {
  const started = performance.now();
  buildActivityFeed(logData, workoutLog, achievements, journal, {}).firstItems(SCREENFUL);
  buildMs.push(performance.now() - started);
}

// --- opening the view (Chromium) ---------------------------------------------
const sidebarButton = (label: string) => `[...document.querySelectorAll("nav[aria-label=Main] button")].find((b) => b.textContent === ${JSON.stringify(label)})`;
const ACTIVITY_VIEW = `document.querySelector("[data-view=activity]") !== null`;
const DRAWN_ROWS = `document.querySelectorAll("[data-view=activity] ul[aria-label=Activity] > li:not([aria-hidden])").length`;

interface OpenFigures {
  first: number[];
  again: number[];
  rows: number;
}

async function openFromDashboard(app: AppPage): Promise<number> {
  await app.goTo("Dashboard");
  await app.page.locator("[data-view=dashboard]").waitFor();
  return app.page.evaluate<number>(timedClick(sidebarButton("Activity"), ACTIVITY_VIEW));
}

async function measureOpen(browser: Browser, baseUrl: string, seed: Record<string, unknown>): Promise<OpenFigures> {
  const figures: OpenFigures = { first: [], again: [], rows: 0 };
  for (let visit = 0; visit < FIRST_VISITS; visit++) {
    const app = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE, ...seed } });
    try {
      await app.waitPastSplash();
      figures.first.push(await openFromDashboard(app));
      figures.rows = await app.page.evaluate<number>(DRAWN_ROWS);
      if (visit === FIRST_VISITS - 1) for (let round = 0; round < OPEN_ROUNDS; round++) figures.again.push(await openFromDashboard(app));
    } finally {
      await app.close();
    }
  }
  return figures;
}

const { history, bare } = await withPreviewBrowser(async (browser, baseUrl) => ({
  history: await measureOpen(browser, baseUrl, { logData, workoutLog, achievements, journal }),
  bare: await measureOpen(browser, baseUrl, {}),
}));

console.log(`activity feed: ${DAYS} days of history, ${items} items`);
console.log(`sort the list and make its first ${SCREENFUL} items (${BUILD_ROUNDS} runs, Node): ${spread(buildMs, { upper: 0.95, digits: 2 })}`);
console.log("open the activity view from the dashboard, script time of the click until the first rows (Chromium):");
console.log(`  first visit, five years of history (${FIRST_VISITS} pages): ${spread(history.first, { upper: 0.95 })}, ${history.rows} rows drawn`);
console.log(`  first visit, bare store (${FIRST_VISITS} pages):            ${spread(bare.first, { upper: 0.95 })}`);
console.log(`  later visits, five years of history (${OPEN_ROUNDS} runs):   ${spread(history.again, { upper: 0.95 })}`);
console.log(`  later visits, bare store (${OPEN_ROUNDS} runs):              ${spread(bare.again, { upper: 0.95 })}`);
