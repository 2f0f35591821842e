// Workout-view figures over five years of workouts (1 to 3 a day) beside five years of
// food log, against a bare store in the same run. Timed in Chromium (headless, browser
// mode, localStorage) as the script time of one click, as bench/foodLog.ts does: React
// updates the page synchronously inside a click handler, so performance.now() around
// element.click() covers the record change, its encoding and store write, and the re-render.
import type { Browser } from "playwright-core";
import { todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { spread, timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory, generateWorkoutHistory } from "./generateHistory";

const ROUNDS = 15;

const sidebarButton = (label: string) => `[...document.querySelectorAll("nav[aria-label=Main] button")].find((b) => b.textContent === ${JSON.stringify(label)})`;
const WORKOUT_VIEW = `document.querySelector("[data-view=workout]") !== null`;
const LOGGED_ROWS = `document.querySelectorAll("[aria-label=\\"Today's Workouts\\"] > li").length`;
const DAY_TITLE = `document.querySelector("nav[aria-label=Day] h2").textContent`;

interface Figures {
  open: number[];
  switchDay: number[];
  add: number[];
}

async function measure(browser: Browser, baseUrl: string, seed: Record<string, unknown>): Promise<Figures> {
  const figures: Figures = { open: [], switchDay: [], add: [] };
  const app = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE, ...seed } });
  try {
    await app.waitPastSplash();
    const { page } = app;
    for (let round = 0; round < ROUNDS; round++) {
      await app.goTo("Dashboard");
      await page.locator("[data-view=dashboard]").waitFor();
      figures.open.push(await page.evaluate<number>(timedClick(sidebarButton("Workout"), WORKOUT_VIEW)));
    }
    const view = page.locator("[data-view=workout]");
    for (let round = 0; round < ROUNDS * 2; round++) {
      const label = round % 2 === 0 ? "Previous day" : "Next day";
      figures.switchDay.push(await page.evaluate<number>(timedClick(`document.querySelector('button[aria-label="${label}"]')`, DAY_TITLE)));
    }
    for (let round = 0; round < ROUNDS; round++) {
      await view.getByPlaceholder("Search for exercise...").fill("hiit");
      await view.getByRole("button", { name: "Add HIIT" }).waitFor();
      figures.add.push(await page.evaluate<number>(timedClick(`document.querySelector('button[aria-label="Add HIIT"]')`, LOGGED_ROWS)));
    }
  } finally {
    await app.close();
  }
  return figures;
}

const today = todayKey();
const logData = generateHistory(today);
const workoutLog = generateWorkoutHistory(today);
const workouts = Object.values(workoutLog).reduce((sum, day) => sum + day.length, 0);
const storedMiB = (value: unknown) => (Buffer.from(JSON.stringify(value), "latin1").toString("base64").length / 1024 / 1024).toFixed(2);

const { history, bare } = await withPreviewBrowser(async (browser, baseUrl) => ({
  history: await measure(browser, baseUrl, { logData, workoutLog }),
  bare: await measure(browser, baseUrl, {}),
}));

console.log(
  `workout history: ${Object.keys(workoutLog).length} days, ${workouts} workouts (${storedMiB(workoutLog)} MiB stored), beside ${storedMiB(logData)} MiB of food log (Base64)`,
);
const rows: Array<[string, keyof Figures]> = [
  [`open the workout view from the dashboard (${ROUNDS} runs)`, "open"],
  [`switch days with the navigator (${ROUNDS * 2} runs)`, "switchDay"],
  [`add a catalogue exercise (${ROUNDS} runs)`, "add"],
];
for (const [what, key] of rows) {
  console.log(`${what}, script time of the click (Chromium):`);
  console.log(`  five years of history: ${spread(history[key], { upper: 0.95 })}`);
  console.log(`  bare store:            ${spread(bare[key], { upper: 0.95 })}`);
}
