import type { Browser, BrowserContext, Page } from "playwright-core";

export const ONBOARDED_PROFILE = {
  name: "Ada", age: 36, weight: 64, height: 170, gender: "female", activityLevel: "1.55",
  weightGoal: "maintain", goalWeight: 62, bodyFat: 22, profilePicture: null, hasCompletedOnboarding: true,
};

const encode = (value: unknown) => Buffer.from(JSON.stringify(value), "latin1").toString("base64");

// The app in browser mode, driven the way a user would: by visible text and roles.
export class AppPage {
  private constructor(
    readonly context: BrowserContext,
    readonly page: Page,
    readonly baseUrl: string,
  ) {}

  // A fresh browser profile; `seed` records are stored before the first load only.
  static async open(browser: Browser, baseUrl: string, options: { seed?: Record<string, unknown>; width?: number } = {}) {
    const context = await browser.newContext({ viewport: { width: options.width ?? 1400, height: 800 } });
    const seed = Object.fromEntries(Object.entries(options.seed ?? {}).map(([key, value]) => [key, encode(value)]));
    await context.addInitScript((records) => {
      if (localStorage.length === 0) for (const [key, text] of Object.entries(records)) localStorage.setItem(key, text);
    }, seed);
    const page = await context.newPage();
    const app = new AppPage(context, page, baseUrl);
    await page.goto(baseUrl);
    return app;
  }

  // The shell (splash included) draws only once start-up is done, so an empty #root
  // is not past the splash yet.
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

  async goTo(label: string): Promise<void> {
    await this.sidebar().getByRole("button", { name: label, exact: true }).click();
  }

  shownView() {
    return this.page.locator("[data-view]");
  }

  // Records are written just after a change is drawn; let those writes land first.
  private async flushWrites(): Promise<void> {
    await this.page.evaluate(() => window.__fenrudaFlush?.());
  }

  async storedRecord(key: string): Promise<unknown> {
    await this.flushWrites();
    const text = await this.page.evaluate((k) => localStorage.getItem(k), key);
    if (text === null) return null;
    try {
      return JSON.parse(Buffer.from(text, "base64").toString("latin1"));
    } catch {
      return JSON.parse(text);
    }
  }

  async storedKeys(): Promise<string[]> {
    await this.flushWrites();
    return this.page.evaluate(() => Object.keys(localStorage).sort());
  }

  async close(): Promise<void> {
    await this.context.close();
  }
}
