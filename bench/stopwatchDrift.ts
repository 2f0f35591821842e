// Whether the stopwatch's display keeps to the clock over a long run in the real page
// (browser mode, headless Chromium) while the page is now and then busy. Each time the
// display is drawn, a MutationObserver compares the time shown with performance.now() −
// the moment Start was clicked, taken at the 10 ms tick whose reading is drawn (the page's
// setInterval is wrapped to note when each 10 ms callback has run: taken after the reading,
// so a delay in between counts against the stopwatch; a tick that took over 1 ms, the page
// descheduled in it, leaves the moment of its reading unknown and is counted apart).
// The display rounds down
// to hundredths, so up to one 10 ms step below the clock is expected; anything more is
// drift. How late drawings come after their tick (busy stretches, a loaded machine) is
// printed apart: it delays the display without moving it off the clock.
//
//   npx tsx bench/stopwatchDrift.ts [--minutes 10]
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { spread, withPreviewBrowser } from "./browserBench";

const DISPLAY_STEP_MS = 10;
const BUSY_MS = 200;
const BUSY_EVERY_MS = 3_000;

function minutesArgument(): number {
  const args = process.argv.slice(2);
  const at = args.findIndex((arg) => arg === "--minutes" || arg.startsWith("--minutes="));
  if (at < 0) return 10;
  const text = args[at].includes("=") ? args[at].split("=")[1] : args[at + 1];
  const minutes = Number(text);
  if (!Number.isFinite(minutes) || minutes <= 0) throw new Error(`--minutes needs a positive number, got ${text}`);
  return minutes;
}

interface DriftReport {
  drawings: number;
  // Drawings more than 1 ms beyond the display step.
  beyondStep: number;
  // Drawings of a tick that took over 1 ms.
  uncertain: number;
  maxDrift: number;
  minDrift: number;
  // Milliseconds from each tick to the drawing of its reading.
  delays: number[];
  busyStretches: number;
  clockAtStop: number;
  shownAtStop: string;
}

// Page scripts are plain text: the bundler's helper names do not exist in the page.
const readShown = `(text) => {
  const [minutes, rest] = text.split(":");
  const [seconds, hundredths] = rest.split(".");
  return Number(minutes) * 60000 + Number(seconds) * 1000 + Number(hundredths) * 10;
}`;

const startWatching = `(() => {
  const readShown = ${readShown};
  const stats = { drawings: 0, uncertain: 0, beyondStep: 0, maxDrift: -Infinity, minDrift: Infinity, delays: [], busyStretches: 0 };
  let lastTickAt = 0;
  let lastTickSpan = 0;
  const setIntervalOfPage = window.setInterval;
  window.setInterval = (callback, ms, ...rest) =>
    ms === ${DISPLAY_STEP_MS}
      ? setIntervalOfPage(() => {
          const before = performance.now();
          callback();
          lastTickAt = performance.now();
          lastTickSpan = lastTickAt - before;
        }, ms)
      : setIntervalOfPage(callback, ms, ...rest);
  const dialog = document.querySelector('[role="dialog"]');
  const display = dialog.querySelector('[role="timer"][aria-label="Stopwatch time"]');
  const start = [...dialog.querySelectorAll("button")].find((b) => b.textContent === "Start");
  let startedAt = 0;
  const observer = new MutationObserver(() => {
    if (lastTickSpan > 1) {
      stats.uncertain++;
      return;
    }
    const drift = lastTickAt - startedAt - readShown(display.textContent);
    stats.drawings++;
    if (drift > ${DISPLAY_STEP_MS + 1}) stats.beyondStep++;
    stats.maxDrift = Math.max(stats.maxDrift, drift);
    stats.minDrift = Math.min(stats.minDrift, drift);
    stats.delays.push(performance.now() - lastTickAt);
  });
  observer.observe(display, { childList: true, subtree: true, characterData: true });
  globalThis.driftObserver = observer;
  setIntervalOfPage(() => {
    const from = performance.now();
    while (performance.now() - from < ${BUSY_MS}) {}
    stats.busyStretches++;
  }, ${BUSY_EVERY_MS});
  globalThis.driftStats = stats;
  startedAt = performance.now();
  globalThis.driftStartedAt = startedAt;
  start.click();
})()`;

const stopAndReport = `(() => {
  const dialog = document.querySelector('[role="dialog"]');
  const stop = [...dialog.querySelectorAll("button")].find((b) => b.textContent === "Stop");
  // The reading taken by Stop itself is compared below, not as a tick's.
  globalThis.driftObserver.disconnect();
  const clockAtStop = performance.now() - globalThis.driftStartedAt;
  stop.click();
  return new Promise((resolve) => setTimeout(() => {
    const display = dialog.querySelector('[role="timer"][aria-label="Stopwatch time"]');
    resolve({ ...globalThis.driftStats, clockAtStop, shownAtStop: display.textContent });
  }, 100));
})()`;

const minutes = minutesArgument();
const report = await withPreviewBrowser(async (browser, baseUrl) => {
  const app = await AppPage.open(browser, baseUrl, { seed: { profile: ONBOARDED_PROFILE } });
  await app.waitPastSplash();
  await app.goTo("Timer");
  await app.page.getByRole("timer", { name: "Stopwatch time" }).waitFor();
  await app.page.evaluate(startWatching);
  await new Promise((done) => setTimeout(done, minutes * 60_000));
  const drift = await app.page.evaluate<DriftReport>(stopAndReport);
  await app.close();
  return drift;
});

const ms = (value: number) => `${value.toFixed(1)} ms`;
const parts = report.shownAtStop.match(/^(\d+):(\d\d)\.(\d\d)$/);
const shownAtStop = parts ? Number(parts[1]) * 60_000 + Number(parts[2]) * 1000 + Number(parts[3]) * 10 : Number.NaN;
console.log(`stopwatch over ${minutes} min (Chromium, browser mode; ${BUSY_MS} ms busy every ${BUSY_EVERY_MS / 1000} s, ${report.busyStretches} times):`);
console.log(
  `  clock at the tick − time shown, ${report.drawings} drawings: max ${ms(report.maxDrift)}, min ${ms(report.minDrift)}; beyond the ${DISPLAY_STEP_MS} ms display step: ${ms(Math.max(0, report.maxDrift - DISPLAY_STEP_MS))} (${report.beyondStep} drawings by more than 1 ms; ${report.uncertain} drawings of ticks that took over 1 ms left out)`,
);
console.log(`  drawing after its tick: ${spread(report.delays, { upper: 0.99 })}`);
console.log(`  at Stop: clock ${ms(report.clockAtStop)}, shown ${report.shownAtStop}, clock − shown ${ms(report.clockAtStop - shownAtStop)}`);
