// Recipes, planner and budget figures over 500 recipes, five years of food log (with
// costs) and meal plan, and 1,000 shopping items. Clicks are timed in Chromium (headless,
// browser mode, localStorage) as their script time, as bench/foodLog.ts does; the pure
// functions behind each view are timed alone in Node on the same data, to show how much
// of a click is the figures and how much the page.
import { performance } from "node:perf_hooks";
import { ALLERGEN_TAGS, DIET_TAGS } from "../ai/meals/recipeDraft";
import { shiftDayKey } from "../core/dayLog/dayKeys";
import { roundTo } from "../core/numbers/roundTo";
import type { LogData, MealPlan, PlanDay } from "../core/records/foodLog";
import type { Recipe, ShoppingItem } from "../core/records/recipes";
import { todayKey } from "../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "../e2e/browser/appPage";
import { highCostItems, monthSpending, weekSpending } from "../nutrition/budget/spending";
import { planDayCalories } from "../nutrition/planner/dayTotals";
import { dayHeading, shiftWeek, weekDayKeys, weekRangeTitle, weekStartKey } from "../nutrition/planner/plannerWeek";
import { filterRecipes, type RecipeFilter } from "../nutrition/recipes/recipeFilter";
import { listWithNames } from "../nutrition/shopping/shoppingListTransforms";
import { timedClick, withPreviewBrowser } from "./browserBench";
import { generateHistory } from "./generateHistory";

const ROUNDS = 15;
const BUDGET_ROUNDS = 10;
// Days the selected day moves back before each budget opening: enough to reach another
// month every other round or so.
const BUDGET_DAY_STEP = 17;
const FRAME_MS = 16;

// --- the data ---------------------------------------------------------------------
const TAGS: readonly string[] = [...DIET_TAGS, ...ALLERGEN_TAGS];
const today = todayKey();

// Each tag on about a fifth of the recipes, in changing combinations; ratings 0 to 5.
function benchRecipes(count: number): Recipe[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `custom-${1_700_000_000_000 + i}`,
    name: `Recipe ${i} with ${["Rice", "Beans", "Tofu", "Lentils", "Pasta"][i % 5]}`,
    calories: 250 + ((i * 37) % 600),
    protein: 10 + (i % 30),
    carbs: 20 + (i % 50),
    fat: 5 + (i % 25),
    cost: roundTo(1 + ((i * 13) % 900) / 100, 2),
    tags: TAGS.filter((_, t) => (i * (t + 3) + t * 7) % 5 === 0),
    imageUrl: "",
    rating: i % 6,
  }));
}

// Four of a day's five or so meals carry a cost, in cents, from their calories.
function withCosts(logData: LogData): LogData {
  return Object.fromEntries(
    Object.entries(logData).map(([day, log]) => [
      day,
      { ...log, meals: (log.meals ?? []).map((meal, i) => (i === 3 ? meal : { ...meal, cost: roundTo(meal.calories * 0.006, 2) })) },
    ]),
  );
}

// What logging mirrors into the plan for every logged day, a recipe for dinner on top,
// and four weeks ahead planned from recipes only.
function benchMealPlan(logData: LogData, recipes: readonly Recipe[]): MealPlan {
  const plan: MealPlan = {};
  const planned = (recipe: Recipe, id: number) => ({ id, name: recipe.name, calories: recipe.calories ?? 0, protein: recipe.protein, cost: recipe.cost });
  let n = 0;
  for (const [day, log] of Object.entries(logData)) {
    const planDay: PlanDay = { breakfast: [], lunch: [], dinner: [], snacks: [] };
    for (const meal of log.meals ?? []) {
      const slot = meal.mealType.toLowerCase();
      planDay[slot] = [...(planDay[slot] ?? []), { id: meal.id, name: meal.name, calories: meal.calories, protein: meal.protein }];
    }
    planDay.dinner = [...(planDay.dinner ?? []), planned(recipes[n++ % recipes.length], n)];
    plan[day] = planDay;
  }
  for (let ahead = 1; ahead <= 28; ahead++) {
    const pick = (offset: number) => [planned(recipes[(ahead * 4 + offset) % recipes.length], ahead * 10 + offset)];
    plan[shiftDayKey(today, ahead)] = { breakfast: pick(0), lunch: pick(1), dinner: pick(2), snacks: pick(3) };
  }
  return plan;
}

const shoppingItems: ShoppingItem[] = Array.from({ length: 1_000 }, (_, n) => ({ id: 1_700_000_000_000 + n, name: `Item ${n}`, checked: n % 7 === 0 }));
const recipes = benchRecipes(500);
const logData = withCosts(generateHistory(today));
const mealPlan = benchMealPlan(logData, recipes);
const profile = { ...ONBOARDED_PROFILE, dietaryRestrictions: ["vegetarian"], allergies: ["Milk"] };

// --- the pure functions (Node) ------------------------------------------------------
// Microseconds per call: `samples` samples of `calls` calls each.
function timePure(run: (call: number) => unknown, calls: number, samples = 200): number[] {
  const micros: number[] = [];
  let sink = 0;
  for (let sample = 0; sample < samples; sample++) {
    const started = performance.now();
    for (let call = 0; call < calls; call++) if (run(call)) sink++;
    micros.push(((performance.now() - started) * 1000) / calls);
  }
  // Keeps the results in use, so no call can be left out as dead code.
  if (sink < 0) console.log(sink);
  return micros;
}

const filters: RecipeFilter[] = [
  { tags: ["vegan"], minRating: 0, suitableOnly: false, profile },
  { tags: [], minRating: 0, suitableOnly: true, profile },
  { tags: ["high-protein", "gluten-free"], minRating: 3, suitableOnly: true, profile },
];
const thisWeek = weekStartKey(new Date());
const weekStarts = Array.from({ length: 260 }, (_, back) => shiftWeek(thisWeek, -back));
const dayKeys = Object.keys(logData);
const referenceDay = (call: number) => dayKeys[(call * 97) % dayKeys.length];

const pure: Array<[string, number[]]> = [
  ["recipe filter, 500 recipes", timePure((call) => filterRecipes(recipes, filters[call % filters.length]).length, 50)],
  ["week lookup: 7 plan days and their kcal", timePure((call) => weekDayKeys(weekStarts[call % weekStarts.length]).reduce((sum, day) => sum + planDayCalories(mealPlan[day]), 0), 200)],
  [
    "week titles: range and 7 day headings",
    timePure((call) => {
      const start = weekStarts[call % weekStarts.length];
      return weekRangeTitle(start).length + weekDayKeys(start).map((day) => dayHeading(day).day).length;
    }, 50),
  ],
  ["week spending", timePure((call) => weekSpending(logData, referenceDay(call)).total, 200)],
  ["month spending", timePure((call) => monthSpending(logData, referenceDay(call)).total, 100)],
  ["high-cost items, whole log", timePure(() => highCostItems(logData).length, 1, 30)],
  ["shopping list: add a name to 1,000 items", timePure((call) => listWithNames(shoppingItems, [`Item ${call % 2_000}`], () => call).added, 50)],
];

// --- clicks in the built page (Chromium) -------------------------------------------
const sidebarButton = (label: string) => `[...document.querySelectorAll("nav[aria-label=Main] button")].find((b) => b.textContent === ${JSON.stringify(label)})`;
const tagChip = (tag: string) => `[...document.querySelectorAll('[aria-label="Filter by tag"] button')].find((b) => b.textContent.toLowerCase() === ${JSON.stringify(tag)})`;
const SUITABLE_SWITCH = `document.querySelector('[role=switch][aria-label="Show Suitable Only"]')`;
// The rows drawn (a long list is drawn a screenful at a time, so their count alone may
// not change): which recipes they are.
const RECIPE_ROWS = `[...document.querySelectorAll('[aria-label="My Custom Recipes"] > li')].map((row) => row.textContent.slice(0, 40)).join("|")`;
const WEEK_TITLE = `document.querySelector("[data-view=planner] h2").textContent`;
const BUDGET_VIEW = `document.querySelector("[data-view=budget]") !== null`;

interface Clicks {
  tagOn: number[];
  tagOff: number[];
  suitableOn: number[];
  suitableOff: number[];
  weekBack: number[];
  weekForward: number[];
  openBudget: number[];
}

const clicks = await withPreviewBrowser(async (browser, baseUrl): Promise<Clicks> => {
  const figures: Clicks = { tagOn: [], tagOff: [], suitableOn: [], suitableOff: [], weekBack: [], weekForward: [], openBudget: [] };
  const app = await AppPage.open(browser, baseUrl, { seed: { profile, customMeals: recipes, logData, mealPlan, shoppingList: shoppingItems } });
  try {
    await app.waitPastSplash();
    const { page } = app;
    const time = (element: string, probe: string) => page.evaluate<number>(timedClick(element, probe));

    await app.goTo("Recipes");
    await page.getByRole("list", { name: "My Custom Recipes" }).waitFor();
    // Each tag on (the list narrows to about a fifth), then off again (all 500 rows back).
    for (let round = 0; round < ROUNDS; round++) {
      const tag = ["vegan", "high-protein", "gluten-free", "dairy"][round % 4];
      figures.tagOn.push(await time(tagChip(tag), RECIPE_ROWS));
      figures.tagOff.push(await time(tagChip(tag), RECIPE_ROWS));
    }
    for (let round = 0; round < ROUNDS; round++) {
      figures.suitableOn.push(await time(SUITABLE_SWITCH, RECIPE_ROWS));
      figures.suitableOff.push(await time(SUITABLE_SWITCH, RECIPE_ROWS));
    }

    await app.goTo("Planner");
    await page.locator("[data-view=planner] h2").waitFor();
    // Back through planned past weeks, then forward again past this week into the planned weeks ahead.
    for (let round = 0; round < ROUNDS; round++) figures.weekBack.push(await time(`document.querySelector('button[aria-label="Previous week"]')`, WEEK_TITLE));
    for (let round = 0; round < ROUNDS + 3; round++) figures.weekForward.push(await time(`document.querySelector('button[aria-label="Next week"]')`, WEEK_TITLE));

    // The budget reads the day chosen on a dated view, so the day is moved on the food log
    // (further back each round, into other weeks and months) and the budget opened from there.
    for (let round = 0; round < BUDGET_ROUNDS; round++) {
      await app.goTo("Log Food");
      await page.locator("nav[aria-label=Day]").waitFor();
      await page.evaluate(`(() => { for (let step = 0; step < ${round * BUDGET_DAY_STEP}; step++) document.querySelector('button[aria-label="Previous day"]').click(); })()`);
      figures.openBudget.push(await time(sidebarButton("Budget"), BUDGET_VIEW));
    }
  } finally {
    await app.close();
  }
  return figures;
});

// --- the table --------------------------------------------------------------------------
const sortedOf = (values: number[]) => [...values].sort((a, b) => a - b);
const median = (sorted: number[]) => sorted[Math.floor(sorted.length / 2)];
const column = (text: string, width: number) => text.padEnd(width);

function clickRow(what: string, values: number[]): string {
  const sorted = sortedOf(values);
  const share = `${Math.round((median(sorted) / FRAME_MS) * 100)} % of a frame`;
  const range = `${sorted[0].toFixed(1)} – ${sorted[sorted.length - 1].toFixed(1)} ms`;
  return `${column(what, 52)}${column(String(values.length), 6)}${column(`${median(sorted).toFixed(1)} ms`, 10)}${column(range, 18)}${share}`;
}

function pureRow(what: string, micros: number[]): string {
  const sorted = sortedOf(micros);
  const range = `${sorted[0].toFixed(2)} – ${sorted[sorted.length - 1].toFixed(2)} µs`;
  return `${column(what, 52)}${column(String(micros.length), 6)}${column(`${median(sorted).toFixed(2)} µs`, 12)}${range}`;
}

const plannedDays = Object.keys(mealPlan).length;
const costed = Object.values(logData).reduce((sum, day) => sum + (day.meals ?? []).filter((meal) => meal.cost !== undefined).length, 0);
const storedMiB = (value: unknown) => (Buffer.from(JSON.stringify(value), "latin1").toString("base64").length / 1024 / 1024).toFixed(2);
console.log(
  `nutrition tools data: ${recipes.length} recipes (${storedMiB(recipes)} MiB), food log ${dayKeys.length} days with ${costed} costed meals (${storedMiB(logData)} MiB), ` +
    `meal plan ${plannedDays} days (${storedMiB(mealPlan)} MiB), ${shoppingItems.length} shopping items (Base64)`,
);
console.log(`\nclicks in the built page, script time until the change is drawn (Chromium); a frame is ${FRAME_MS} ms`);
console.log(`${column("what", 52)}${column("runs", 6)}${column("median", 10)}${column("range", 18)}median against the frame`);
console.log(clickRow("recipes: a tag chip on (list narrows)", clicks.tagOn));
console.log(clickRow("recipes: the tag chip off (all 500 rows again)", clicks.tagOff));
console.log(clickRow("recipes: Show Suitable Only on (list narrows)", clicks.suitableOn));
console.log(clickRow("recipes: Show Suitable Only off (all 500 rows)", clicks.suitableOff));
console.log(clickRow("planner: previous week", clicks.weekBack));
console.log(clickRow("planner: next week", clicks.weekForward));
console.log(clickRow("budget: open from the food log", clicks.openBudget));
console.log(`  (the selected day ${BUDGET_DAY_STEP} days further back on each opening, from today)`);
console.log(`\nthe pure functions alone on the same data (Node), per call`);
console.log(`${column("what", 52)}${column("runs", 6)}${column("median", 12)}range`);
for (const [what, micros] of pure) console.log(pureRow(what, micros));
