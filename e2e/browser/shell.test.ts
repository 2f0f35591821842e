import { describe, expect, it } from "vitest";
import { appCatalogue } from "../../ui/app/appCatalogue";
import { recordsKeptWhole } from "../support/storedRecords";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";
import { recordKeys } from "../../core/records/schema";
import { GENERIC_START_FAILURE } from "../../ui/startNotices";

let app: AppPage;
const pages = pageSession();

describe("first start", () => {
  it("shows the splash, then the profile set-up, with every record stored", async () => {
    app = await pages.open();
    await expect.poll(() => app.page.getByText("Loading Fenruda...").isVisible()).toBe(true);
    expect(await app.page.getByText("Version 3.0.0").isVisible()).toBe(true);
    await app.waitPastSplash();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("detailed_profile_setup");
    expect(recordsKeptWhole(await app.storedKeys())).toEqual(recordsKeptWhole(recordKeys));
    // The starter-goal rule has already matched the calorie goal to the default profile.
    expect(await app.readRecord("goals")).toMatchObject({ calories: 2708, water: 8 });
  });
});

describe("a start script that does not arrive", () => {
  it("replaces the splash with the start-failure sentence", async () => {
    app = await pages.open();
    await app.page.route("**/assets/index-*.js", (route) => route.abort());
    await app.page.reload();
    const alert = app.page.getByRole("alert");
    await expect.poll(() => alert.textContent()).toBe(GENERIC_START_FAILURE);
    expect(await app.page.getByText("Loading Fenruda...").count()).toBe(0);
  });
});

describe("navigation", () => {
  const sidebarViews = [
    ...appCatalogue.navigationItems.filter((item) => item.view && item.key !== "ai_insights").map((item) => [item.label, item.view!]),
    ["Calendar", "calendar"],
  ];

  it("every sidebar destination switches the view", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("dashboard");
    for (const [label, view] of sidebarViews) {
      await app.goTo(label);
      await expect.poll(() => app.shownView().getAttribute("data-view"), { message: label }).toBe(view);
      expect(await app.sidebar().getByRole("button", { name: label, exact: true }).getAttribute("aria-current")).toBe("page");
    }
  });

  it("the stored start page opens first, and Insights follows its setting", async () => {
    app = await pages.open({
      seed: {
        profile: ONBOARDED_PROFILE,
        appPreferences: { unitSystem: "metric", startPage: "reports" },
        aiLearningSettings: { isEnabled: true },
      },
    });
    await app.waitPastSplash();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("reports");
    await app.goTo("Insights");
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("ai_insights");
  });

  it("the context menu opens at the pointer and switches the view", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    const menu = app.page.getByRole("menu");
    // Right after start a first right-click can go unanswered here; a person would click again.
    await expect
      .poll(async () => {
        await app.page.mouse.click(700, 400, { button: "right" });
        return menu.isVisible();
      }, { timeout: 15_000 })
      .toBe(true);
    const entries = await menu.getByRole("menuitem").allTextContents();
    expect(entries).toEqual(["Dashboard", "Log Food", "Workout", "Planner", "Recipes", "Settings", "Profile"]);
    await menu.getByRole("menuitem", { name: "Planner" }).click();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("planner");
    await expect.poll(() => menu.count()).toBe(0);
    await app.page.mouse.click(700, 400, { button: "right" });
    await menu.waitFor();
    await app.page.keyboard.press("Escape");
    await expect.poll(() => menu.count()).toBe(0);
  });

  it("a narrow window hides the sidebar behind the menu button", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE }, width: 700 });
    await app.waitPastSplash();
    expect(await app.sidebar().isVisible()).toBe(false);
    await app.page.getByRole("button", { name: "Open menu" }).click();
    // It slides in; its visibility turns at the start of the slide.
    await app.sidebar().waitFor({ state: "visible" });
    await app.goTo("Budget");
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("budget");
    await expect.poll(() => app.sidebar().isVisible()).toBe(false);
    expect(await app.page.getByRole("heading", { level: 1 }).textContent()).toBe("Budget");
  });
});

describe("connectivity", () => {
  it("going offline opens the notice; coming back shows a toast and keeps a notification", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.context.setOffline(true);
    const notice = app.page.getByRole("dialog", { name: "No Internet Connection" });
    await notice.waitFor();
    await app.context.setOffline(false);
    await app.page.getByRole("status").getByText("You are back online!").waitFor();
    await expect.poll(() => notice.count()).toBe(0);
    const notifications = (await app.readRecord("notifications")) as Array<{ message: string }>;
    expect(notifications.map((n) => n.message)).toEqual(["You are back online!"]);
    await app.page.reload();
    await app.waitPastSplash();
    await app.page.getByRole("button", { name: "Notifications, 1 unread" }).waitFor();
  });

  it("Continue Offline closes the notice", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.context.setOffline(true);
    await app.page.getByRole("button", { name: "Continue Offline" }).click();
    await expect.poll(() => app.page.getByRole("dialog", { name: "No Internet Connection" }).count()).toBe(0);
  });
});
