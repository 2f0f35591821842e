import { describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();
const today = todayKey();

interface StoredEntry {
  name: string;
  calories: number;
  cost?: number;
  [field: string]: unknown;
}

const PROFILE = { ...ONBOARDED_PROFILE, dietaryRestrictions: ["vegetarian"], allergies: ["Milk"] };
const recipe = (id: number, name: string, tags: string[]) => ({ id: `custom-${id}`, name, calories: 300, protein: 10, carbs: 30, fat: 10, cost: 2, tags });
// What "Show Suitable Only" must make of each for a vegetarian with a milk allergy.
const SEEDED: Array<{ recipe: ReturnType<typeof recipe>; suits: boolean }> = [
  { recipe: recipe(1, "Cheese Toast", ["vegetarian", "dairy"]), suits: false },
  { recipe: recipe(2, "Chicken Soup", []), suits: false },
  { recipe: recipe(3, "Seitan Stew", ["vegetarian", "gluten"]), suits: true },
];

const view = (key: string) => app.page.locator(`[data-view='${key}']`);
const storedRecipes = async () => (await app.readRecord("customMeals")) as StoredEntry[];
const storedPlanDay = async () => ((await app.readRecord("mealPlan")) as Record<string, Record<string, StoredEntry[]>>)[today];
const storedDay = async () => ((await app.readRecord("logData")) as Record<string, { meals: StoredEntry[] }>)[today];
const recipeRowNames = () =>
  view("recipes")
    .getByRole("list", { name: "My Custom Recipes" })
    .locator(":scope > li")
    .evaluateAll((rows) => rows.map((row) => row.querySelector("button")?.textContent));
const budgetFigure = (label: string) => view("budget").locator("dt", { hasText: label }).locator("..").locator("dd");

async function openBudget() {
  await app.goTo("Budget");
  await view("budget").waitFor();
}

describe("one recipe through the nutrition tools", () => {
  it("is created with a cost typed with a decimal comma, found as suitable, planned, logged and counted in the week's spending", async () => {
    app = await pages.open({ seed: { profile: PROFILE, customMeals: SEEDED.map((seeded) => seeded.recipe) } });
    await app.waitPastSplash();

    await app.goTo("Recipes");
    await view("recipes").getByRole("button", { name: "Add Recipe" }).click();
    const form = app.page.getByRole("dialog", { name: "Create Recipe" });
    await form.getByLabel("Recipe Name").fill("Lentil Rice Bowl");
    await form.getByLabel("Calories").fill("450");
    await form.getByLabel("Cost (€)").fill("3,50");
    await form.getByRole("group", { name: "Tags" }).getByRole("button", { name: "Vegan" }).click();
    await form.getByRole("button", { name: "Save Recipe" }).click();
    await app.toast("Recipe created!").waitFor();
    await expect.poll(async () => (await storedRecipes()).at(-1)).toEqual(expect.objectContaining({ name: "Lentil Rice Bowl", calories: 450, cost: 3.5, tags: ["vegan"] }));

    await view("recipes").getByRole("switch", { name: "Show Suitable Only" }).click();
    // A vegan dish suits a vegetarian; the milk allergy hides the dairy one.
    await expect.poll(recipeRowNames).toEqual([...SEEDED.filter((seeded) => seeded.suits).map((seeded) => seeded.recipe.name), "Lentil Rice Bowl"]);

    await app.goTo("Planner");
    await view("planner").locator(`section[data-day='${today}']`).getByRole("button", { name: "Add to Dinner" }).click();
    const planDialog = app.page.getByRole("dialog", { name: "Add Meal to Plan" });
    await planDialog.getByPlaceholder("Search for food...").fill("rice");
    const planResults = planDialog.getByRole("list", { name: "Search Results" });
    await planResults.waitFor();
    expect(await planResults.locator("li p.truncate").allTextContents()).toEqual(["Lentil Rice Bowl", "Brown Rice (1 cup cooked)"]);
    await planResults.getByRole("button", { name: "Add Lentil Rice Bowl" }).click();
    await planDialog.waitFor({ state: "detached" });
    await view("planner").locator(`section[data-day='${today}']`).getByRole("list", { name: "Dinner" }).getByText("Lentil Rice Bowl").waitFor();
    expect((await storedPlanDay()).dinner).toEqual([expect.objectContaining({ name: "Lentil Rice Bowl", calories: 450, cost: 3.5 })]);

    // Planned is not spent: only the food log counts.
    await openBudget();
    expect(await budgetFigure("Total This Week").textContent()).toBe("€0.00");

    await app.goTo("Log Food");
    const log = view("log");
    await log.getByLabel("For:").selectOption("Dinner");
    await log.getByPlaceholder("Search for food by name...").fill("rice");
    await log.getByRole("button", { name: "Search", exact: true }).click();
    const logResults = log.getByRole("list", { name: "Search Results" });
    await logResults.waitFor();
    // Recipes first, then built-in foods, then Open Foods dishes (the reference foods follow).
    expect((await logResults.locator("li p.font-medium > span:first-child").allTextContents()).slice(0, 3)).toEqual(["Lentil Rice Bowl", "Brown Rice (1 cup cooked)", "Jollof Rice (1 cup)"]);
    // Without a serving size a recipe is weighed per 100 g, so 100 g is one portion.
    expect(await logResults.getByLabel("Grams of Lentil Rice Bowl", { exact: true }).inputValue()).toBe("100");
    await logResults.getByRole("button", { name: "Add Lentil Rice Bowl", exact: true }).click();
    await app.toast("Lentil Rice Bowl (100g) added!").waitFor();
    expect((await storedDay()).meals).toEqual([expect.objectContaining({ name: "Lentil Rice Bowl (100g)", calories: 450, cost: 3.5, mealType: "Dinner" })]);
    // Logging also puts it in the day's plan, beside the planned copy.
    expect((await storedPlanDay()).dinner?.map((entry) => entry.name)).toEqual(["Lentil Rice Bowl", "Lentil Rice Bowl (100g)"]);

    await openBudget();
    expect(await budgetFigure("Total This Week").textContent()).toBe("€3.50");
    expect(await view("budget").getByLabel("Spent this month").textContent()).toBe("€3.50");
    const todaysBar = view("budget").getByRole("list", { name: "Spending per day" }).getByRole("listitem").nth((new Date().getDay() + 6) % 7);
    expect(await todaysBar.getAttribute("aria-label")).toMatch(/: €3\.50$/);
    await app.page.screenshot({ path: "/tmp/nutrition-flow-budget.png" });
  });

  // Recipe names are stored escaped; the search matches and shows them as typed.
  it.each(["beans", "Beans & Rice"])("finds a recipe named with an ampersand in the food log by %j and shows and logs it as typed", async (typed) => {
    app = await pages.open({ seed: { profile: PROFILE, customMeals: [{ ...recipe(4, "Beans &amp; Rice", ["vegan"]), cost: 1.25 }] } });
    await app.waitPastSplash();
    await app.goTo("Log Food");
    const log = view("log");
    await log.getByPlaceholder("Search for food by name...").fill(typed);
    await log.getByRole("button", { name: "Search", exact: true }).click();
    const logResults = log.getByRole("list", { name: "Search Results" });
    await expect.poll(async () => (await logResults.locator("li p.font-medium > span:first-child").allTextContents())[0]).toBe("Beans & Rice");
    await logResults.getByRole("button", { name: "Add Beans & Rice", exact: true }).click();
    await app.toast("Beans & Rice (100g) added!").waitFor();
    expect((await storedDay()).meals).toEqual([expect.objectContaining({ name: "Beans &amp; Rice (100g)", cost: 1.25 })]);
  });
});
