import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

const pages = pageSession();
let app: AppPage;

// Sunday 16 June 2024 in this machine's zone, which the browser shares: the summarised
// week runs from Monday the 3rd to Sunday the 9th, and this week's marker is the 10th.
const SUNDAY = new Date(2024, 5, 16, 10, 0);

const meal = (id: number, name: string, calories: number) => ({ id, name, calories, protein: 20, carbs: 40, fat: 15, mealType: "Dinner" });
const day = (...meals: ReturnType<typeof meal>[]) => ({ meals, water: 0, lastWaterLogTime: null });
const run = (id: number) => ({ id, name: "Running", duration: 30, caloriesBurned: 300, type: "Cardio" });

// Three days with meals totalling 6000 kcal and two workouts, plus food outside the week.
const LAST_WEEK = {
  logData: {
    "2024-06-03": day(meal(1, "Lasagne", 1500), meal(2, "Salad", 500)),
    "2024-06-05": day(meal(3, "Curry", 2500)),
    "2024-06-09": day(meal(4, "Roast", 1500)),
    "2024-06-12": day(meal(5, "Pizza", 900)),
  },
  workoutLog: { "2024-06-04": [run(1)], "2024-06-08": [run(2)] },
};

// The app as it starts at `time`: opened once on the real clock to store the seed, then
// loaded again on the page's own clock.
async function openAt(time: Date, seed: Record<string, unknown>) {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, weeklyReport: { lastShown: null }, ...seed } });
  await app.page.clock.install({ time });
  await app.page.reload();
  await app.waitPastSplash();
}

const report = () => app.page.getByRole("dialog", { name: /^Weekly Report: / });
const localDate = (year: number, month: number, day: number) =>
  app.page.evaluate(([y, m, d]) => new Date(y, m, d).toLocaleDateString(), [year, month, day] as const);

describe("weekly report", () => {
  it("summarises last week on a Sunday, once", async () => {
    await openAt(SUNDAY, LAST_WEEK);
    await report().waitFor();
    await app.page.getByRole("dialog", { name: `Weekly Report: ${await localDate(2024, 5, 3)}`, exact: true }).waitFor();
    await report().getByRole("heading", { name: "Great Job Last Week!" }).waitFor();
    expect(await report().getByText("Avg. Daily Calories").locator("xpath=preceding-sibling::p").textContent()).toBe("2000");
    expect(await report().getByText("Total Workouts").locator("xpath=preceding-sibling::p").textContent()).toBe("2");
    await app.page.screenshot({ path: "/tmp/weekly-report.png" });

    await report().getByRole("button", { name: "Got it!" }).click();
    await report().waitFor({ state: "detached" });
    expect(await app.readRecord("weeklyReport")).toEqual({ lastShown: "2024-06-10" });

    // Opened again the same Sunday: the marker keeps it away.
    await app.page.reload();
    await app.waitPastSplash();
    await app.page.getByRole("navigation", { name: "Main" }).waitFor();
    await app.page.waitForTimeout(500);
    expect(await report().count()).toBe(0);
    expect(await app.readRecord("weeklyReport")).toEqual({ lastShown: "2024-06-10" });
  });

  it("after a week without meals appears once a meal is logged for a day of that week", async () => {
    await openAt(SUNDAY, { logData: { "2024-06-12": day(meal(5, "Pizza", 900)) }, workoutLog: { "2024-06-04": [run(1)] } });
    await app.goTo("Log Food");
    expect(await report().count()).toBe(0);

    for (let step = 0; step < 8; step++) await app.page.getByRole("button", { name: "Previous day" }).click();
    await app.logFood("Apple", 182);
    await report().waitFor();
    expect(await report().getByText("Avg. Daily Calories").locator("xpath=preceding-sibling::p").textContent()).toBe("95");
    expect(await report().getByText("Total Workouts").locator("xpath=preceding-sibling::p").textContent()).toBe("1");
    expect((await app.readRecord("logData")) as Record<string, unknown>).toHaveProperty("2024-06-08");
  });

  it("appears at midnight when the app was left open on Saturday evening", async () => {
    await openAt(new Date(2024, 5, 15, 23, 59, 0), LAST_WEEK);
    await app.page.getByRole("navigation", { name: "Main" }).waitFor();
    expect(await report().count()).toBe(0);
    await app.page.clock.fastForward("01:30");
    await report().waitFor();
    expect(await app.readRecord("weeklyReport")).toEqual({ lastShown: "2024-06-10" });
  });
});
