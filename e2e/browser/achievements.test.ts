import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const FIRST_STEP = "Achievement Unlocked: First Step!";
const HYDRATION = "Achievement Unlocked: Hydration Hero!";

interface StoredNotification {
  id: number;
  message: string;
}

// Every text the toast shows, from each page load on, kept in the page: a toast another
// one replaces within the same frame would escape a test that polls the screen.
async function recordToasts(page: AppPage["page"]) {
  await page.addInitScript(() => {
    const seen: string[] = [];
    (window as unknown as { shownToasts: string[] }).shownToasts = seen;
    new MutationObserver(() => {
      const toast = document.querySelector('[role="status"]');
      const text = toast?.getAttribute("aria-hidden") === "false" ? toast.textContent : null;
      if (text && seen.at(-1) !== text) seen.push(text);
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
  });
}
const shownToasts = () => app.page.evaluate(() => (window as unknown as { shownToasts: string[] }).shownToasts);

async function addApple() {
  const view = app.page.locator("[data-view='log']");
  await view.getByPlaceholder("Search for food by name...").fill("Apple");
  await view.getByRole("button", { name: "Search", exact: true }).click();
  const results = view.getByRole("list", { name: "Search Results" });
  await results.getByLabel("Grams of Apple", { exact: true }).fill("182");
  await results.getByRole("button", { name: "Add Apple", exact: true }).click();
}

describe("achievements", () => {
  it("unlock from a logged meal, show in the settings and the feed, and are told once", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, achievements: [] } });
    await recordToasts(app.page);
    await app.page.reload();
    await app.waitPastSplash();
    await app.goTo("Log Food");

    const before = Date.now();
    await addApple();
    await app.toast(FIRST_STEP).waitFor();
    const stored = (await app.readRecord("achievements")) as Array<{ id: string; date: string }>;
    expect(stored.map((achievement) => achievement.id)).toEqual(["log_1_day"]);
    expect(Date.parse(stored[0].date)).toBeGreaterThanOrEqual(before - 1_000);
    // The meal's own toast came first, then the badge's.
    expect(await shownToasts()).toEqual(["Apple (182g) added!", FIRST_STEP]);

    await app.openSettings("Achievements");
    const grid = app.page.getByRole("list", { name: "Badges" });
    expect(await grid.getByRole("listitem").count()).toBe(35);
    const firstStep = grid.getByRole("button", { name: /^First Step/ });
    expect(await firstStep.textContent()).toBe(`First Step${await app.page.evaluate((date) => new Date(date).toLocaleDateString(), stored[0].date)}`);
    expect(await grid.getByRole("button").count()).toBe(1);

    const lockedTile = grid.getByRole("listitem").filter({ hasText: "Consistent Eater" });
    await lockedTile.hover();
    const tooltip = lockedTile.getByRole("tooltip");
    expect(await tooltip.textContent()).toBe("Log meals for 7 consecutive days.");
    await expect.poll(() => tooltip.evaluate((element) => getComputedStyle(element).opacity)).toBe("1");
    await lockedTile.click();
    expect(await app.page.getByRole("dialog").count()).toBe(0);

    await firstStep.click();
    const dialog = app.page.getByRole("dialog", { name: "Achievement Unlocked" });
    await dialog.getByRole("heading", { name: "First Step" }).waitFor();
    await dialog.getByText("Log your first meal.").waitFor();
    await dialog.getByText("Achieved on").waitFor();
    const badge = dialog.locator("[data-badge-glow]");
    expect(await badge.evaluate((element) => getComputedStyle(element).animationName)).toBe("badgeGlow");
    await app.page.emulateMedia({ reducedMotion: "reduce" });
    expect(await badge.evaluate((element) => getComputedStyle(element).animationName)).toBe("none");
    await app.page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });

    await app.goTo("Activity");
    await app.page.locator("[data-view='activity']").getByText("Unlocked Achievement: First Step!").waitFor();

    // After a restart the stored list holds the badge: it is not told again, while a
    // newly met one still is.
    const toldBefore = ((await app.readRecord("notifications")) as StoredNotification[]).find((entry) => entry.message === FIRST_STEP);
    await app.page.reload();
    await app.waitPastSplash();
    await app.goTo("Dashboard");
    for (let glass = 0; glass < 8; glass++) await app.page.getByRole("button", { name: "Add a glass" }).click();
    await app.toast(HYDRATION).waitFor();
    expect(await shownToasts()).toEqual([HYDRATION]);
    const told = (await app.readRecord("notifications")) as StoredNotification[];
    expect(told.find((entry) => entry.message === FIRST_STEP)).toEqual(toldBefore);
    expect(((await app.readRecord("achievements")) as Array<{ id: string; date: string }>).map((achievement) => achievement.id)).toEqual(["log_1_day", "hit_water_goal"]);
  });
});
