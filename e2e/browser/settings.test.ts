import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession, type OpenOptions } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const SECTION_LABELS = [
  "Account", "Personal Info", "Goals", "Budget", "Achievements", "Notifications", "AI Settings",
  "AI Learning (Experimental)", "Appearance", "Privacy", "Parental Controls", "Data Management", "About",
];

async function start(options: OpenOptions = {}) {
  app = await pages.open({ ...options, seed: { profile: ONBOARDED_PROFILE, ...options.seed } });
  await app.waitPastSplash();
}

// The hub as it first shows, no section chosen.
async function openHub(options: OpenOptions = {}) {
  await start(options);
  await app.goTo("Settings");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("settings");
}

const sections = () => app.page.getByRole("navigation", { name: "Settings sections" });
const section = (label: string) => sections().getByRole("button", { name: label, exact: true });

describe("settings hub", () => {
  it("lists the sections beside the chosen one on a wide window", async () => {
    await openHub();
    expect(await sections().getByRole("button").allTextContents()).toEqual(SECTION_LABELS);
    await app.page.getByRole("heading", { name: "Account Information" }).waitFor();
    const list = await sections().boundingBox();
    const view = await app.shownView().boundingBox();
    expect(list!.width / view!.width).toBeGreaterThan(0.2);
    expect(list!.width / view!.width).toBeLessThan(0.3);
    await section("About").click();
    await app.page.getByRole("heading", { name: "About Fenruda" }).waitFor();
    expect(await section("About").getAttribute("aria-current")).toBe("page");
  });

  it("slides between the list and a section on a narrow window", async () => {
    await openHub({ width: 600 });
    await section("About").click();
    const heading = app.page.getByRole("heading", { name: "About Fenruda" });
    await heading.waitFor();
    await expect.poll(async () => (await heading.boundingBox())?.x ?? -1).toBeGreaterThanOrEqual(0);
    // The list slides out to the left rather than disappearing.
    await expect.poll(async () => (await section("Account").boundingBox())?.x ?? 0).toBeLessThan(-100);
    await app.page.getByRole("button", { name: "Back" }).click();
    await expect.poll(() => heading.count()).toBe(0);
    await expect.poll(async () => (await section("Account").boundingBox())?.x ?? -1).toBeGreaterThanOrEqual(0);
  });

  it("shows the same user id after a restart, stored as bare text", async () => {
    await openHub();
    const shown = await app.page.getByTestId("user-id").textContent();
    expect(shown).toMatch(/^[0-9a-f]{8}$/);
    expect(await app.page.evaluate(() => localStorage.getItem("ytepccn_nzjt_id"))).toBe(shown);
    await app.page.reload();
    await app.waitPastSplash();
    await app.goTo("Settings");
    expect(await app.page.getByTestId("user-id").textContent()).toBe(shown);
  });

  it("restricted by parental controls, offers only the parental section", async () => {
    await openHub({
      seed: { parentalControls: { enabled: true, passwordHash: "x", restrictedApps: ["settings"] } },
    });
    await app.page.getByRole("heading", { name: "Enable Parental Controls" }).waitFor();
    const enabled: string[] = [];
    for (const label of SECTION_LABELS) if (await section(label).isEnabled()) enabled.push(label);
    expect(enabled).toEqual(["Parental Controls"]);
  });

  it("opens the privacy policy with bold headings", async () => {
    await start();
    await app.openSettings("About");
    await app.page.getByRole("button", { name: "Read Privacy Policy" }).click();
    const dialog = app.page.getByRole("dialog", { name: "Privacy Policy" });
    await dialog.locator("strong", { hasText: "1. Data Storage: 100% Local" }).waitFor();
    expect(await dialog.textContent()).not.toContain("**");
    await app.page.keyboard.press("Escape");
    await expect.poll(() => dialog.count()).toBe(0);
  });

  it("deleting the account starts afresh in the profile setup", async () => {
    // Seeded after the first load: the seeding script of AppPage would refill the emptied store.
    app = await pages.open();
    await app.waitPastSplash();
    await app.page.evaluate((profile) => {
      localStorage.setItem("profile", btoa(JSON.stringify(profile)));
      localStorage.setItem("customMeals", btoa(JSON.stringify([{ name: "Soup" }])));
    }, ONBOARDED_PROFILE);
    await app.page.reload();
    await app.waitPastSplash();
    await app.goTo("Settings");
    await section("Data Management").click();
    await app.page.getByRole("button", { name: "Delete Account" }).click();
    const dialog = app.page.getByRole("dialog", { name: "Delete Account" });
    await dialog.getByRole("textbox").fill("delete");
    expect(await dialog.getByRole("button", { name: "Delete", exact: true }).isDisabled()).toBe(true);
    await dialog.getByRole("textbox").fill("DELETE");
    await dialog.getByRole("button", { name: "Delete", exact: true }).click();
    await expect.poll(() => app.shownView().getAttribute("data-view"), { timeout: 10_000 }).toBe("detailed_profile_setup");
    expect(await app.readRecord("customMeals")).toEqual([]);
    expect(await app.storedKeys()).not.toContain("ytepccn_nzjt_id");
  });
});

describe("appearance and the taskbar", () => {
  it("an unsaved change is dropped when leaving; a saved one applies", async () => {
    await start();
    await app.openSettings("Appearance");
    const clock = app.page.getByRole("switch", { name: "Enable Clock" });
    await clock.click();
    await section("About").click();
    await section("Appearance").click();
    expect(await clock.getAttribute("aria-checked")).toBe("true");
    expect(await app.readRecord("appPreferences")).toMatchObject({ isClockVisible: true });

    await app.page.getByRole("switch", { name: "Enable Taskbar" }).click();
    await app.page.getByRole("button", { name: "Save Appearance" }).click();
    await app.page.getByRole("status").getByText("Appearance settings saved!").waitFor();
    const taskbar = app.page.getByRole("toolbar", { name: "Taskbar" });
    await taskbar.waitFor();
    await taskbar.getByRole("button", { name: "Taskbar actions" }).click();
    await taskbar.getByRole("button", { name: "Workout" }).click();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("workout");
  });

  it("refuses a sixth taskbar action", async () => {
    await start({
      seed: { appPreferences: { unitSystem: "metric", startPage: "dashboard", isTaskbarEnabled: true, taskbarActions: ["log", "workout", "timer", "planner", "recipes"] } },
    });
    await app.openSettings("Appearance");
    await app.page.getByRole("group", { name: "Taskbar Actions" }).getByRole("button", { name: "Fasting" }).click();
    await app.page.getByRole("status").getByText("You can select a maximum of 5 actions.").waitFor();
    expect(await app.page.getByRole("group", { name: "Taskbar Actions" }).getByRole("button", { pressed: true }).count()).toBe(5);
  });

  it("the quick-access panel's Add App opens the chooser, whose clicks are stored at once", async () => {
    app = await pages.open({
      seed: { profile: ONBOARDED_PROFILE, appPreferences: { unitSystem: "metric", startPage: "dashboard", isTaskbarEnabled: true, quickAccessApps: ["log"] } },
    });
    await app.waitPastSplash();
    await app.page.getByRole("button", { name: "Maximize" }).click();
    const panel = app.page.getByRole("dialog", { name: "Quick Access" });
    await panel.getByRole("button", { name: "Add App" }).click();
    const chooser = app.page.getByRole("dialog", { name: "Customize Quick Access" });
    await chooser.getByRole("button", { name: "Reports" }).click();
    await chooser.getByRole("button", { name: "Close" }).click();
    expect(await panel.getByRole("button").allTextContents()).toEqual(["", "Log Food", "Reports", "Add App"]);
    expect(await app.readRecord("appPreferences")).toMatchObject({ quickAccessApps: ["log", "reports"] });
    await panel.getByRole("button", { name: "Reports" }).click();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("reports");
  });
});
