import type { Browser, BrowserContext, Page } from "playwright-core";
import { loggedFoodToast, type FenrudaScreen, type LogFoodOptions } from "../support/fenrudaScreen";
import { encodeStoredText, recordFromRows, type StoredRows } from "../support/storedRecords";
import { achievementIds } from "../../social/achievements/achievementDefinitions";
import { dayKey, weekStart } from "../../core/store/dates";

const ALL_BADGES = achievementIds.map((id) => ({ id, date: "2024-01-01T08:00:00.000Z" }));

export const ONBOARDED_PROFILE = {
  name: "Ada", age: 36, weight: 64, height: 170, gender: "female", activityLevel: "1.55",
  weightGoal: "maintain", goalWeight: 62, bodyFat: 22, profilePicture: null, hasCompletedOnboarding: true,
};

// The app in browser mode, driven the way a user would: by visible text and roles.
export class AppPage implements FenrudaScreen {
  private constructor(
    readonly context: BrowserContext,
    readonly page: Page,
    readonly baseUrl: string,
  ) {}

  // A fresh browser profile; `seed` records are stored before the first load only.
  // A seeded profile has every badge already, so that a first badge's toast does not
  // take the place of the toast a test waits for; seed `achievements` to watch them.
  // Likewise it has had this week's Sunday report, which would cover the page on a
  // Sunday after seeded meals of the week before; seed `weeklyReport` to see it.
  static async open(browser: Browser, baseUrl: string, options: { seed?: Record<string, unknown>; width?: number } = {}) {
    const context = await browser.newContext({ viewport: { width: options.width ?? 1400, height: 800 } });
    const records = options.seed ?? {};
    const seeded = Object.keys(records).length > 0;
    const withBadges = {
      ...(seeded && !("achievements" in records) ? { achievements: ALL_BADGES } : {}),
      ...(seeded && !("weeklyReport" in records) ? { weeklyReport: { lastShown: dayKey(weekStart(new Date())) } } : {}),
      ...records,
    };
    const seed = Object.fromEntries(Object.entries(withBadges).map(([key, value]) => [key, encodeStoredText(value)]));
    await context.addInitScript((records) => {
      if (localStorage.length === 0) for (const [key, text] of Object.entries(records)) localStorage.setItem(key, text);
    }, seed);
    const page = await context.newPage();
    const app = new AppPage(context, page, baseUrl);
    await page.goto(baseUrl);
    return app;
  }

  // The entry document shows the splash itself until the start script replaces it.
  async waitPastSplash(): Promise<void> {
    await this.page.waitForFunction(
      () => (document.getElementById("root")?.childElementCount ?? 0) > 0 && !document.body.innerText.includes("Loading Fenruda..."),
      undefined,
      { timeout: 10_000 },
    );
  }

  sidebar() {
    return this.page.getByRole("navigation", { name: "Main" });
  }

  shownView() {
    return this.page.locator("[data-view]");
  }

  // The toast on screen with exactly this text.
  toast(text: string) {
    return this.page.getByRole("status").getByText(text, { exact: true });
  }

  async goTo(label: string): Promise<void> {
    const item = this.sidebar().getByRole("button", { name: label, exact: true });
    const menu = this.page.getByRole("button", { name: "Open menu" });
    // A narrow window keeps the sidebar behind the menu button; once open it slides in,
    // and the click below waits for the entry to be there.
    if (!(await this.sidebar().isVisible()) && (await menu.isVisible())) {
      await menu.click();
      await this.sidebar().waitFor({ state: "visible" });
    }
    await item.click();
  }

  async logFood(name: string, grams: number, { mealType }: LogFoodOptions = {}): Promise<void> {
    const view = this.page.locator("[data-view='log']");
    if ((await view.count()) === 0) await this.goTo("Log Food");
    if (mealType !== undefined) await view.getByLabel("For:").selectOption(mealType);
    await view.getByPlaceholder("Search for food by name...").fill(name);
    await view.getByRole("button", { name: "Search", exact: true }).click();
    const results = view.getByRole("list", { name: "Search Results" });
    await results.getByLabel(`Grams of ${name}`, { exact: true }).fill(String(grams));
    await results.getByRole("button", { name: `Add ${name}`, exact: true }).click();
    await this.toast(loggedFoodToast(name, grams)).waitFor();
  }

  async openSettings(section: string): Promise<void> {
    await this.goTo("Settings");
    const choice = this.page.getByRole("navigation", { name: "Settings sections" }).getByRole("button", { name: section, exact: true });
    await choice.click();
    await choice.and(this.page.locator("[aria-current=page]")).waitFor();
  }

  // Records are written just after a change is drawn; let those writes land first.
  private async flushWrites(): Promise<void> {
    await this.page.evaluate(() => window.__fenrudaFlush?.());
  }

  // Every stored row as it is, once pending writes landed.
  async storedRows(): Promise<StoredRows> {
    await this.flushWrites();
    return this.page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key) ?? ""])));
  }

  async readRecord(key: string): Promise<unknown> {
    return recordFromRows(key, await this.storedRows());
  }

  async storedKeys(): Promise<string[]> {
    return Object.keys(await this.storedRows()).sort();
  }

  async close(): Promise<void> {
    await this.context.close();
  }
}
