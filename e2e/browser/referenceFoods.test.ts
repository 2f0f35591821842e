import { describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

interface StoredEntry {
  name: string;
  amount?: number;
  source?: string;
  micronutrients?: Record<string, number>;
}

let app: AppPage;
const pages = pageSession();

const APPLES = "Apples, raw, with skin";

async function openFoodLog(width?: number) {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE }, width });
  await app.waitPastSplash();
  await app.goTo("Log Food");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("log");
}

const view = () => app.page.locator("[data-view='log']");
const results = () => view().getByRole("list", { name: "Search Results" });
const resultNames = () => results().getByRole("listitem").locator("p.font-medium > span:first-child").allTextContents();

async function storedMeals(): Promise<StoredEntry[]> {
  return ((await app.readRecord("logData")) as Record<string, { meals: StoredEntry[] }>)[todayKey()]?.meals ?? [];
}

describe("reference foods in the food log", () => {
  it.each([1400, 420])(
    "at %i px: search apple, log 1 medium, see its vitamin C in the details and the day's summary",
    async (width) => {
      await openFoodLog(width);
      await view().getByPlaceholder("Search for food by name...").fill("apple");
      await results().getByLabel(`Grams of ${APPLES}`, { exact: true }).waitFor();
      // The built-in Apple first, the raw apple soon after (before any baby food).
      const names = await resultNames();
      expect(names[0]).toBe("Apple");
      expect(names.indexOf(APPLES)).toBeGreaterThan(0);
      expect(names.indexOf(APPLES)).toBeLessThan(5);
      const row = results().getByRole("listitem").filter({ has: app.page.getByLabel(`Grams of ${APPLES}`, { exact: true }) });
      expect(await row.innerText()).toContain("Fruits and Fruit Juices");

      const picker = results().getByLabel(`Portion of ${APPLES}`, { exact: true });
      const medium = (await picker.locator("option").allTextContents()).find((label) => label.startsWith("1 medium"));
      expect(medium).toMatch(/^1 medium .*\(182 g\)$/);
      await picker.selectOption({ label: medium! });
      expect(await results().getByLabel(`Grams of ${APPLES}`, { exact: true }).inputValue()).toBe("182");
      await results().getByRole("button", { name: `Add ${APPLES}`, exact: true }).click();
      await app.toast(`${APPLES} (182g) added!`).waitFor();

      const [entry] = await storedMeals();
      expect(entry).toMatchObject({ name: `${APPLES} (182g)`, amount: 182, source: "USDA SR" });
      // 4.6 mg per 100 g
      expect(entry.micronutrients?.vitaminC).toBeCloseTo(8.37, 2);

      await view().getByRole("list", { name: "Today's Log" }).getByText(`${APPLES} (182g)`).click();
      const dialog = app.page.getByRole("dialog", { name: `${APPLES} (182g)` });
      const details = dialog.getByRole("region", { name: "Micronutrients" });
      await details.waitFor();
      expect(await details.locator("div", { hasText: "Vitamin C" }).locator("dd").textContent()).toBe("8.37 mg");
      await dialog.getByRole("button", { name: "Close" }).click();

      const toggle = view().getByRole("button", { name: "Micronutrients" });
      expect(await toggle.getAttribute("aria-expanded")).toBe("false");
      await toggle.click();
      const summary = view().getByRole("list", { name: "Micronutrients of the day" });
      // 8.37 mg of the 90 mg Daily Value
      await summary.getByText("Vitamin C: 9 %", { exact: true }).waitFor();
    },
  );

  it("odd queries raise no error: regular-expression characters, accents, other scripts, 500 letters", async () => {
    await openFoodLog();
    const errors: string[] = [];
    app.page.on("pageerror", (error) => errors.push(error.message));
    const search = view().getByPlaceholder("Search for food by name...");
    for (const query of ["(", "*", "\\", "\"", "crème", "яблоко", "!!!", "a"]) {
      // Cleared first, so the answer waited for below is this query's, not the last one's.
      await search.fill("");
      await results().waitFor({ state: "detached" });
      await search.fill(query);
      await search.press("Enter");
      await results().or(view().getByText(`No foods found for '${query}'`, { exact: true })).waitFor();
    }
    const long = "a".repeat(500);
    await search.fill(long);
    await search.press("Enter");
    await view().getByText(`No foods found for '${long}'`, { exact: true }).waitFor();
    expect(errors).toEqual([]);
    expect(await view().getByRole("alert").count()).toBe(0);
  });
});
