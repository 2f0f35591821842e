import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayKey, todayKey, weekStart } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const today = todayKey();
const monday = dayKey(weekStart(today));
// A day of this month outside Monday..today: the 1st when the week began later, else
// the day after today (the week then began on or before the 1st, so today is at most the 7th).
const firstOfMonth = `${today.slice(0, 8)}01`;
const sameMonthOtherDay = firstOfMonth < monday ? firstOfMonth : shiftDayKey(today, 1);
// Ten days before the 1st is before this week's Monday too.
const lastMonth = shiftDayKey(firstOfMonth, -10);

const meal = (id: number, name: string, cost?: number) => ({ id, name, calories: 400, protein: 20, carbs: 40, fat: 15, mealType: "Lunch", ...(cost === undefined ? {} : { cost }) });
const day = (...meals: ReturnType<typeof meal>[]) => ({ meals, water: 0, lastWaterLogTime: null });

// Today €7.50 (one meal without a cost), €12.25 elsewhere this month, €40 last month.
const LOG = {
  [today]: day(meal(1, "Ramen", 7.5), meal(2, "Home soup")),
  [sameMonthOtherDay]: day(meal(3, "Fish &amp; Chips", 12.25)),
  [lastMonth]: day(meal(4, "Birthday dinner", 40)),
};

async function openBudget(seed: Record<string, unknown> = {}) {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, logData: LOG, ...seed } });
  await app.waitPastSplash();
  await app.goTo("Budget");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("budget");
}

const view = () => app.page.locator("[data-view='budget']");
const figure = (label: string) => view().locator("dt", { hasText: label }).locator("..").locator("dd");
const arc = () => view().getByRole("img", { name: "Monthly budget ring" }).locator("[data-share]");

describe("budget tracker", () => {
  it("adds up this week and this month from the logged meals' costs", async () => {
    await openBudget();
    const weekdaysSoFar = ((new Date().getDay() + 6) % 7) + 1;
    const bars = view().getByRole("list", { name: "Spending per day" }).getByRole("listitem");
    expect(await bars.count()).toBe(7);
    expect(await bars.nth(0).getAttribute("aria-label")).toMatch(/^Mon: /);
    expect(await bars.nth(weekdaysSoFar - 1).getAttribute("aria-label")).toMatch(/: €7\.50$/);
    expect(await figure("Total This Week").textContent()).toBe("€7.50");
    expect(await figure("Avg. Daily Spend (Week)").textContent()).toBe(`€${(7.5 / weekdaysSoFar).toFixed(2)}`);
    expect(await view().getByLabel("Spent this month").textContent()).toBe("€19.75");
    await view().getByText("of €800.00").waitFor();
    await view().getByText("You have €780.25 left this month.").waitFor();
    const items = view().getByRole("list", { name: "High-cost items" }).getByRole("listitem");
    expect(await items.locator("p.font-medium").allTextContents()).toEqual(["Birthday dinner", "Fish & Chips", "Ramen"]);
    await app.page.screenshot({ path: "/tmp/g13/budget-1400.png" });
    await view().getByText("You have €780.25 left this month.").scrollIntoViewIfNeeded();
    await app.page.screenshot({ path: "/tmp/g13/budget-1400-lower.png" });
  });

  it("follows a monthly budget set in the settings", async () => {
    await openBudget();
    await view().getByRole("button", { name: "Manage Budget" }).click();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("settings");
    const budgetSection = app.page.getByRole("navigation", { name: "Settings sections" }).getByRole("button", { name: "Budget", exact: true });
    expect(await budgetSection.getAttribute("aria-current")).toBe("page");
    expect(await app.page.getByLabel("Monthly Budget (€)").inputValue()).toBe("800");

    await app.page.getByLabel("Monthly Budget (€)").fill("-5");
    await app.page.getByText("Enter euros from 0 to 1,000,000.").waitFor();
    expect(await app.page.getByRole("button", { name: "Save Budget" }).isDisabled()).toBe(true);
    await app.page.getByLabel("Monthly Budget (€)").fill("15");
    await app.page.screenshot({ path: "/tmp/g13/budget-settings-1400.png" });
    await app.page.getByRole("button", { name: "Save Budget" }).click();
    await app.toast("Budget settings saved!").waitFor();
    await expect.poll(() => app.readRecord("budgetSettings")).toEqual({ weekly: 200, monthly: 15 });

    await app.goTo("Budget");
    await view().getByText("You are €4.75 over budget.").waitFor();
    await view().getByText("of €15.00").waitFor();
    expect(await arc().getAttribute("data-share")).toBe("100");
    expect(await arc().getAttribute("stroke")).toBe("#ef4444");
    await view().getByText("You are €4.75 over budget.").scrollIntoViewIfNeeded();
    await app.page.screenshot({ path: "/tmp/g13/budget-over-1400.png" });
  });

  it("fits a narrow window", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, logData: LOG }, width: 600 });
    await app.waitPastSplash();
    await app.goTo("Budget");
    await view().getByText("You have €780.25 left this month.").waitFor();
    const width = await app.page.evaluate(() => document.documentElement.scrollWidth);
    expect(width).toBeLessThanOrEqual(600);
    await app.page.screenshot({ path: "/tmp/g13/budget-600.png" });
  });
});

describe("groceries", () => {
  it("adds a shop and a product, shows its protein ratio and filters it out above it", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.goTo("Groceries");
    const groceries = app.page.locator("[data-view='groceries']");
    await groceries.getByText("You haven't added any grocery shops yet.").waitFor();

    await groceries.getByRole("button", { name: "Add Shop" }).click();
    const dialog = app.page.getByRole("dialog");
    await dialog.getByLabel("Shop Name").fill("Bio & Co");
    await dialog.getByRole("button", { name: "Save" }).click();
    await app.toast("Shop added!").waitFor();

    const shop = groceries.getByRole("region", { name: "Bio & Co" });
    await shop.getByRole("button", { name: "Bio & Co", exact: true }).click();
    await shop.getByRole("button", { name: "Add Product" }).click();
    await dialog.getByLabel("Product Name").fill("Skyr");
    await dialog.getByLabel("Calories*").fill("200");
    await dialog.getByLabel("Protein (g)*").fill("20");
    await dialog.getByRole("button", { name: "Save Product" }).click();
    await app.toast("Product added!").waitFor();
    expect(await shop.getByLabel("Protein ratio of Skyr").textContent()).toBe("0.100");
    await shop.getByRole("button", { name: "Skyr", exact: true }).click();
    await app.page.screenshot({ path: "/tmp/g13/groceries-1400.png" });

    const slider = groceries.getByLabel("Filter Ratio:");
    await slider.focus();
    for (let step = 0; step < 10; step++) await app.page.keyboard.press("ArrowRight");
    await groceries.locator("output", { hasText: "0.10" }).waitFor();
    expect(await shop.isVisible()).toBe(true);
    await app.page.keyboard.press("ArrowRight");
    await groceries.locator("output", { hasText: "0.11" }).waitFor();
    await groceries.getByText("No products match the current filter.").waitFor();

    const stored = (await app.readRecord("groceries")) as Array<{ name: string; products: Array<Record<string, unknown>> }>;
    expect(stored.map((s) => [s.name, s.products.map(({ name, calories, protein }) => [name, calories, protein])])).toEqual([
      ["Bio &amp; Co", [["Skyr", 200, 20]]],
    ]);
  });
});
