import { expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

interface StoredPlan {
  id: string;
  name: string;
  schedule: Array<{ day: number; focus: string; exercises: string[] }>;
}

const storedPlans = async () => (await app.readRecord("customWorkoutPlans")) as StoredPlan[];

it("a plan written in the editor keeps its name across saves, and once started shows on the dashboard", async () => {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
  await app.waitPastSplash();
  await app.goTo("Plans");
  const view = app.page.locator("[data-view='plans']");
  await view.getByRole("heading", { name: "Workout Plans" }).waitFor();

  await view.getByRole("button", { name: "Create Plan" }).click();
  const editor = app.page.getByRole("dialog", { name: "Create Workout Plan" });
  await editor.getByLabel("Plan Name").fill("Legs & Core");
  await editor.getByLabel("Focus of day 1").fill("Squats & Planks");
  await editor.getByLabel("Exercises of day 1").fill("Squats: 3x10\n\nPlank: 3x60s");
  await editor.getByRole("button", { name: "Create Plan" }).click();
  await app.toast("Plan created!").waitFor();
  await expect.poll(async () => (await storedPlans()).map((plan) => plan.name)).toEqual(["Legs &amp; Core"]);

  for (const _save of [1, 2]) {
    const card = view.getByRole("button", { name: /Legs & Core/ }).first();
    await card.hover();
    await view.getByRole("button", { name: "Edit Legs & Core" }).click();
    const edited = app.page.getByRole("dialog", { name: "Edit Workout Plan" });
    expect(await edited.getByLabel("Plan Name").inputValue()).toBe("Legs & Core");
    await edited.getByRole("button", { name: "Save Changes" }).click();
    await edited.waitFor({ state: "detached" });
  }
  await expect.poll(storedPlans).toEqual([
    expect.objectContaining({ name: "Legs &amp; Core", schedule: [expect.objectContaining({ day: 1, focus: "Squats &amp; Planks", exercises: ["Squats: 3x10", "Plank: 3x60s"] })] }),
  ]);
  expect(await view.getByText("~N/A min/session").count()).toBe(1);
  await app.page.screenshot({ path: "/tmp/plans-view.png" });

  await view.getByRole("button", { name: /Legs & Core/ }).first().click();
  const detail = app.page.getByRole("dialog", { name: "Legs & Core" });
  await detail.getByRole("button", { name: "Start This Plan" }).click();
  await app.toast("You have started the Legs & Core plan!").waitFor();
  const [plan] = await storedPlans();
  await expect.poll(() => app.readRecord("activeWorkoutPlan")).toEqual({ planId: plan.id, startDate: todayKey() });

  await app.goTo("Dashboard");
  const todays = app.page.getByLabel("Today's Plan", { exact: true });
  await todays.getByText("Squats & Planks").waitFor();
  expect(await todays.getByRole("listitem").allInnerTexts()).toEqual(["Squats: 3x10", "Plank: 3x60s"]);
  expect(await todays.locator("strong").innerText()).toBe("Legs & Core");
  await app.page.screenshot({ path: "/tmp/plans-dashboard.png" });
});

it("shows no plan card on a rest day of the started plan", async () => {
  // Started three days ago: today is day 4 of "3-Day Full Body Blast", a rest day.
  const startDate = shiftDayKey(todayKey(), -3);
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, activeWorkoutPlan: { planId: "wp_1", startDate } } });
  await app.waitPastSplash();
  await app.page.getByText("Logging Streak").waitFor();
  expect(await app.page.getByLabel("Today's Plan", { exact: true }).count()).toBe(0);

  await app.goTo("Plans");
  await app.page.getByRole("button", { name: /5-Day Strength Split/ }).click();
  await app.page.getByRole("dialog", { name: "5-Day Strength Split" }).getByRole("button", { name: "Start This Plan" }).click();
  await expect.poll(() => app.readRecord("activeWorkoutPlan")).toEqual({ planId: "wp_2", startDate: todayKey() });
  await app.goTo("Dashboard");
  await app.page.getByLabel("Today's Plan", { exact: true }).getByText("Chest").waitFor();
});
