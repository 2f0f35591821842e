import type { Browser } from "playwright-core";
import { afterAll, afterEach, beforeAll, inject } from "vitest";
import { AppPage } from "./appPage";
import { launchChromium } from "./browser";

export type OpenOptions = Parameters<typeof AppPage.open>[2];

// One Chromium for the test file; every page a test opens is closed after that test,
// so a test that opens a second page leaves no profile behind for the next one.
export function pageSession() {
  const baseUrl = inject("baseUrl");
  let browser: Browser | undefined;
  const opened: AppPage[] = [];

  beforeAll(async () => {
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    await Promise.all(opened.splice(0).map((app) => app.close()));
  });

  return {
    baseUrl,
    async open(options?: OpenOptions): Promise<AppPage> {
      if (!browser) throw new Error("pageSession: open() called outside a test");
      const app = await AppPage.open(browser, baseUrl, options);
      opened.push(app);
      return app;
    },
  };
}
