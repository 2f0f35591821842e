import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

const today = todayKey();
const daysBack = (days: number) => shiftDayKey(today, -days);

const meal = (id: number, calories: number, protein: number, carbs: number, fat: number, mealType: string) => ({ id, name: `Meal ${id}`, calories, protein, carbs, fat, mealType });
const day = (...meals: ReturnType<typeof meal>[]) => ({ meals, water: 0, lastWaterLogTime: null });
const workouts = (count: number) => Array.from({ length: count }, (_, id) => ({ id, name: "Running", duration: 30, caloriesBurned: 250 }));

const GOALS = { calories: 2000, protein: 100, carbs: 200, fat: 50, sugar: 30, fiber: 25, sodium: 2300, water: 8 };
const SEED = {
  profile: ONBOARDED_PROFILE,
  goals: GOALS,
  logData: {
    // Every macro goal met today; yesterday double the protein goal.
    [today]: day(meal(1, 1200, 60, 120, 30, "Breakfast"), meal(2, 600, 40, 80, 20, "Dinner")),
    [daysBack(1)]: day(meal(3, 1500, 200, 200, 50, "Dinner")),
    // In the thirty days, not in the seven.
    [daysBack(20)]: day(meal(4, 900, 10, 10, 10, "Snacks")),
  },
  workoutLog: { [daysBack(6)]: workouts(4), [daysBack(5)]: workouts(2) },
  weightLog: { [daysBack(10)]: 64.5, [daysBack(2)]: 63.8 },
};

async function openReports(seed: Record<string, unknown>, width?: number) {
  app = await pages.open({ seed, width });
  await app.waitPastSplash();
  await app.goTo("Reports");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("reports");
}

const view = () => app.page.locator("[data-view='reports']");
const card = (title: string) => view().getByLabel(title, { exact: true });
const chart = (name: string) => view().getByRole("img", { name, exact: true });
const hoverTexts = (name: string) => chart(name).locator("[data-column] > title").allTextContents();
const range = (label: string) => view().getByRole("group", { name: "Report range" }).getByRole("button", { name: label, exact: true });
const boxOf = async (title: string) => (await card(title).boundingBox())!;

describe("reports", () => {
  it("draws the week's charts from the logs, and follows the range choice", async () => {
    await openReports(SEED);
    for (const title of ["7-Day Intake vs. Weight", "Meal Type Distribution", "Weight Progress", "Weekly Macro Distribution", "Workout Frequency", "Macro Consistency", "Last 7 Days Calorie Intake"]) {
      await card(title).getByRole("heading", { name: title }).waitFor();
    }
    expect(await hoverTexts("Workouts per day")).toEqual(["4 workout(s)", "2 workout(s)", "0 workout(s)", "0 workout(s)", "0 workout(s)", "0 workout(s)", "0 workout(s)"]);
    expect((await hoverTexts("Macro scores per day")).slice(-2)).toEqual(["P:0% C:100% F:100%", "P:100% C:100% F:100%"]);
    expect((await hoverTexts("Calories per day")).slice(-2)).toEqual(["1500 kcal", "1800 kcal"]);
    const goalLine = chart("Calories per day").locator("[data-line]");
    expect(Number(await goalLine.getAttribute("data-line"))).toBeCloseTo(1 / 1.1);
    await card("Last 7 Days Calorie Intake").getByText("Goal", { exact: true }).waitFor();
    // The weight of ten days ago carries into the week until the new one two days ago.
    expect(await chart("Calories and weight").locator("[data-weight]").evaluateAll((dots) => dots.map((dot) => dot.getAttribute("data-weight")))).toEqual([
      "64.5", "64.5", "64.5", "64.5", "63.8", "63.8", "63.8",
    ]);
    expect(await card("Meal Type Distribution").getByRole("listitem").allTextContents()).toEqual(["Dinner64%", "Breakfast36%", "Lunch0%", "Snacks0%"]);
    expect(await card("Weight Progress").getByLabel("Lowest weight").textContent()).toBe("63.8 kg");
    // Heights ease over half a second.
    const bar = chart("Calories per day").locator("[data-segment=calories]").last();
    expect(await bar.evaluate((element) => getComputedStyle(element).transitionDuration)).toBe("0.5s");
    await app.page.screenshot({ path: "/tmp/reports/week-1400.png", fullPage: true });

    await range("30 days").click();
    await card("30-Day Intake vs. Weight").waitFor();
    await card("Last 30 Days Calorie Intake").waitFor();
    expect(await range("30 days").getAttribute("aria-pressed")).toBe("true");
    expect(await chart("Workouts per day").locator("[data-column]").count()).toBe(30);
    expect(await card("Meal Type Distribution").getByRole("listitem").allTextContents()).toEqual(["Dinner50%", "Breakfast29%", "Snacks21%", "Lunch0%"]);
    await app.page.screenshot({ path: "/tmp/reports/month-1400.png", fullPage: true });

    await range("1 year").click();
    await card("1-Year Intake vs. Weight").waitFor();
    expect(await chart("Workouts per week").locator("[data-column]").count()).toBe(53);
    expect((await hoverTexts("Calories per week")).at(-1)).toMatch(/^Week of .+: \d+ kcal$/);
    await app.page.screenshot({ path: "/tmp/reports/year-1400.png", fullPage: true });

    await range("7 days").click();
    await card("Last 7 Days Calorie Intake").waitFor();
    expect(await chart("Workouts per day").locator("[data-column]").count()).toBe(7);
  });

  it("says what is missing when nothing was logged", async () => {
    await openReports({ profile: ONBOARDED_PROFILE });
    await card("Meal Type Distribution").getByText("No meal data for the last 7 days.").waitFor();
    await card("Weight Progress").getByText("Log your weight for at least two days to see a chart.").waitFor();
    expect(await card("Weekly Macro Distribution").locator("dl > div").allTextContents()).toEqual(["P: 33%", "C: 33%", "F: 33%"]);
    expect(await chart("Calories and weight").locator("[data-axis=weight] text").allTextContents()).toEqual(["63.0", "64.0", "65.0"]);
    await range("1 year").click();
    await card("Meal Type Distribution").getByText("No meal data for the last year.").waitFor();
  });

  it("says the weight has been stable", async () => {
    await openReports({ profile: ONBOARDED_PROFILE, weightLog: { [daysBack(3)]: 80, [daysBack(1)]: 80 } });
    await card("Weight Progress").getByText("Weight has been stable.").waitFor();
  });

  it.each([
    [1400, "side by side"],
    [600, "stacked"],
  ])("lays the cards out at %i px: %s", async (width, layout) => {
    await openReports(SEED, width);
    await card("Macro Consistency").waitFor();
    const rows = [await boxOf("Meal Type Distribution"), await boxOf("Weight Progress")];
    const threes = [await boxOf("Weekly Macro Distribution"), await boxOf("Workout Frequency"), await boxOf("Macro Consistency")];
    const sameRow = (boxes: { y: number }[]) => boxes.every((box) => Math.abs(box.y - boxes[0].y) < 1);
    expect(sameRow(rows)).toBe(layout === "side by side");
    expect(sameRow(threes)).toBe(layout === "side by side");
    expect(await app.page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
    await app.page.screenshot({ path: `/tmp/reports/week-${width}.png`, fullPage: true });
  });
});
