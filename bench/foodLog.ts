// Food-log figures over five years of history. Catalogue search is a pure function and
// is timed in Node; adding a meal and switching days are timed in Chromium (headless,
// browser mode, localStorage) as the script time of one click: React updates the page
// synchronously inside a click handler, so performance.now() around element.click()
// covers the record change, its encoding and store write, and the re-render.
import { performance } from "node:perf_hooks";
import { searchFoods } from "../nutrition/catalogue/foodSearch";
import { todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { spread, timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory } from "./generateHistory";

const ROUNDS = 15;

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
const addMs: number[] = [];
const switchMs: number[] = [];
const writeMs: number[] = [];
await withPreviewBrowser(async (browser, baseUrl) => {
  const app = await AppPage.open(browser, baseUrl, {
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
});

console.log(`food log history: ${Object.keys(history).length} days, ${entries} entries, ${(storedBytes / 1024 / 1024).toFixed(2)} MiB stored (Base64)`);
console.log(`catalogue search, 48 foods + ${recipes.length} recipes (Node, pure logic): ${spread(searchMicros, { unit: "µs", digits: 2 })}`);
console.log(`add a meal through Quick Add (Chromium, script time of the click, ${ROUNDS} runs): ${spread(addMs)}`);
console.log(`  for comparison, encoding and storing the whole food log as one record: ${spread(writeMs)}`);
console.log(`switch days with the navigator (Chromium, script time of the click, ${switchMs.length} runs): ${spread(switchMs)}`);
