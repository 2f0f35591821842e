// What the browser-mode benches share: the built UI served the way `vite preview` does,
// a headless Chromium, the timed click and how a series of timings is summed up.
import { resolve } from "node:path";
import type { Browser } from "playwright-core";
import { preview } from "vite";
import { launchChromium } from "../e2e/browser/browser";
import { freePort } from "../e2e/support/freePort";

// Serves build/ui on a free local port and starts Chromium; both are closed once `run` ends.
export async function withPreviewBrowser<T>(run: (browser: Browser, baseUrl: string) => Promise<T>): Promise<T> {
  const port = await freePort();
  const server = await preview({
    configFile: resolve(import.meta.dirname, "../vite.config.ts"),
    logLevel: "warn",
    preview: { host: "127.0.0.1", port, strictPort: true },
  });
  try {
    const browser = await launchChromium();
    try {
      return await run(browser, `http://127.0.0.1:${port}/`);
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
}

// A page script (text: the bundler's helper names do not exist in the page) that clicks
// the element and resolves with the milliseconds until the DOM shows the change, i.e.
// until React has committed the update it scheduled from the click.
export function timedClick(element: string, probe: string): string {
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

// The value at share `q` of the sorted values (nearest rank, rounded down); NaN for none.
function quantile(values: number[], q: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? Number.NaN;
}

// "median …, p90 …, max …" with `upper` as the middle quantile.
export function spread(values: number[], { upper = 0.9, unit = "ms", digits = 1 } = {}): string {
  const shown = (q: number) => `${quantile(values, q).toFixed(digits)} ${unit}`;
  return `median ${shown(0.5)}, p${Math.round(upper * 100)} ${shown(upper)}, max ${shown(1)}`;
}
