// Food-log figures over five years of history. Catalogue search is a pure function and
// is timed in Node; adding a meal and switching days are timed in Chromium (headless,
// browser mode, localStorage) as the script time of one click: React updates the page
// synchronously inside a click handler, so performance.now() around element.click()
// covers the record change, its encoding and store write, and the re-render.
import { performance } from "node:perf_hooks";
import { resolve } from "node:path";
import { preview } from "vite";
import { searchFoods } from "../nutrition/catalogue/foodSearch";
import { todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { launchChromium } from "../e2e/browser/browser";
import { freePort } from "../e2e/support/freePort";
import { generateHistory } from "./generateHistory";

const ROUNDS = 15;

// A page script (text: the bundler's helper names do not exist in the page) that clicks
// the element and resolves with the milliseconds until the DOM shows the change, i.e.
// until React has committed the update it scheduled from the click.
function timedClick(element: string, probe: string): string {
  return `new Promise((resolve, reject) => {
    const button = ${element};
    const probe = () => ${probe};
    const before = probe();
    let started = 0;
    const observer = new MutationObserver(() => {
      if (probe() === before) return;
      observer.disconnect();
      resolve(performance.now() - started);
    });
    observer.observe(document.body, { childList: true, subtree: true, characterData: true });
    setTimeout(() => reject(new Error("no change after the click")), 5000);
    started = performance.now();
    button.click();
  })`;
}

function summary(values: number[], unit = "ms", digits = 1): string {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(digits)} ${unit}, p90 ${at(0.9).toFixed(digits)} ${unit}, max ${sorted.at(-1)!.toFixed(digits)} ${unit}`;
}

const history = generateHistory(todayKey());
const entries = Object.values(history).reduce((sum, day) => sum + (day.meals?.length ?? 0), 0);
const storedBytes = Buffer.from(JSON.stringify(history), "latin1").toString("base64").length;
const recipes = Array.from({ length: 60 }, (_, i) => ({ id: `custom-${i}`, name: `Family Recipe ${i} with Rice`, calories: 300 + i }));

// --- catalogue search (pure logic, Node) ------------------------------------
const queries = ["a", "chicken", "rice", "zzz", "(1 cup)"];
const searchMicros: number[] = [];
for (let round = 0; round < 2_000; round++) {
  const started = performance.now();
  for (const query of queries) searchFoods(query, recipes);
  searchMicros.push(((performance.now() - started) * 1000) / queries.length);
}

// --- adding a meal and switching days (Chromium) -----------------------------
const port = await freePort();
const server = await preview({
  configFile: resolve(import.meta.dirname, "../vite.config.ts"),
  logLevel: "warn",
  preview: { host: "127.0.0.1", port, strictPort: true },
});
const browser = await launchChromium();
const addMs: number[] = [];
const switchMs: number[] = [];
const writeMs: number[] = [];
try {
  const app = await AppPage.open(browser, `http://127.0.0.1:${port}/`, {
    seed: { profile: ONBOARDED_PROFILE, logData: history, customMeals: recipes },
  });
  await app.waitPastSplash();
  await app.goTo("Log Food");
  const { page } = app;
  await page.getByRole("list", { name: "Today's Log" }).waitFor();
  for (let round = 0; round < ROUNDS; round++) {
    await page.getByRole("button", { name: "Quick Add", exact: true }).click();
    await page.getByPlaceholder("Calories*").fill(String(100 + round));
    addMs.push(await page.evaluate<number>(timedClick(`[...document.querySelectorAll("button")].find((b) => b.textContent === "Add to Log")`, `document.querySelectorAll("[aria-label=\\"Today's Log\\"] > li").length`)));
  }
  for (let round = 0; round < ROUNDS * 2; round++) {
    const label = round % 2 === 0 ? "Previous day" : "Next day";
    switchMs.push(await page.evaluate<number>(timedClick(`document.querySelector('button[aria-label="${label}"]')`, `document.querySelector("nav[aria-label=Day] h2").textContent`)));
  }
  // What an add cost when the whole food log was one record: encoding and storing all
  // of it. Under a key of its own, whatever layout the app's store uses.
  await page.evaluate(`globalThis.benchHistory = ${JSON.stringify(history)}`);
  for (let round = 0; round < ROUNDS; round++) {
    writeMs.push(
      await page.evaluate<number>(`(() => {
        const started = performance.now();
        localStorage.setItem("benchWholeRecord", btoa(JSON.stringify(globalThis.benchHistory)));
        return performance.now() - started;
      })()`),
    );
  }
  await app.close();
} finally {
  await browser.close();
  await server.close();
}

console.log(`food log history: ${Object.keys(history).length} days, ${entries} entries, ${(storedBytes / 1024 / 1024).toFixed(2)} MiB stored (Base64)`);
console.log(`catalogue search, 48 foods + ${recipes.length} recipes (Node, pure logic): ${summary(searchMicros, "µs", 2)}`);
console.log(`add a meal through Quick Add (Chromium, script time of the click, ${ROUNDS} runs): ${summary(addMs)}`);
console.log(`  for comparison, encoding and storing the whole food log as one record: ${summary(writeMs)}`);
console.log(`switch days with the navigator (Chromium, script time of the click, ${switchMs.length} runs): ${summary(switchMs)}`);
