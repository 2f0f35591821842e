import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

interface StoredFast {
  active: boolean;
  plan: string | null;
  startTime: string | null;
  endTime: string | null;
  completedFastsCount?: number;
}

let app: AppPage;
const pages = pageSession();
const HOUR = 3_600_000;

async function openFasting(seed: Record<string, unknown> = {}) {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, ...seed } });
  await app.waitPastSplash();
  await app.goTo("Fasting");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("fasting");
}

const view = () => app.page.locator("[data-view='fasting']");
const clock = () => view().getByRole("timer", { name: "Time left" });
const storedFast = async () => (await app.readRecord("fastingData")) as StoredFast;
const seconds = (text: string) => text.split(":").reduce((total, part) => total * 60 + Number(part), 0);

describe("fasting", () => {
  it("a started fast survives a reload and goes on counting down", async () => {
    await openFasting();
    await view().getByRole("button", { name: "16:8 Fast" }).click();
    await app.toast("Fasting 16:8 started!").waitFor();
    const stored = await storedFast();
    expect(stored).toMatchObject({ active: true, plan: "16:8" });
    expect(stored.startTime).toMatch(/Z$/);
    expect(Date.parse(stored.endTime!) - Date.parse(stored.startTime!)).toBe(16 * HOUR);

    await app.page.reload();
    await app.waitPastSplash();
    await app.goTo("Fasting");
    await view().getByRole("heading", { name: "Fasting: 16:8" }).waitFor();
    const first = seconds((await clock().textContent()) ?? "");
    expect(first).toBeLessThan(16 * 3600);
    expect(first).toBeGreaterThan(16 * 3600 - 60);
    await expect.poll(async () => seconds((await clock().textContent()) ?? ""), { timeout: 5_000 }).toBeLessThan(first);
    expect(await storedFast()).toEqual(stored);
  });

  it("refuses a custom fast longer than a day and keeps what was typed", async () => {
    await openFasting();
    await view().getByRole("textbox", { name: "Hours" }).fill("24");
    await view().getByRole("textbox", { name: "Minutes" }).fill("1");
    await view().getByRole("button", { name: "Start", exact: true }).click();
    await app.toast("Please enter a valid fasting duration (1 minute to 24 hours).").waitFor();
    expect(await view().getByRole("textbox", { name: "Minutes" }).inputValue()).toBe("1");
    expect(await storedFast()).toMatchObject({ active: false, plan: null });
  });

  it("a fast that runs out while its view is open is completed, counted and announced", async () => {
    // Far enough ahead to see the fast running after the splash, near enough to wait for.
    const end = Date.now() + 12_000;
    await openFasting({
      fastingData: {
        active: true,
        plan: "20:4",
        startTime: new Date(end - 20 * HOUR).toISOString(),
        endTime: new Date(end).toISOString(),
      },
    });
    await view().getByRole("heading", { name: "Fasting: 20:4" }).waitFor();
    await view().getByRole("heading", { name: "Start a New Fast" }).waitFor({ timeout: 20_000 });
    await app.toast("Fasting complete! Well done.").waitFor();
    expect(await storedFast()).toEqual({ active: false, plan: null, startTime: null, endTime: null, completedFastsCount: 1 });
  });
});
