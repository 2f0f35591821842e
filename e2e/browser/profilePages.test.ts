import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();
const GOALS = { calories: 2000, protein: 100, carbs: 200, fat: 60, sugar: 41, fiber: 33, sodium: 1800, water: 10 };

describe("goals page", () => {
  it("recommends goals for the chosen weight goal and stores them on save", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, goals: GOALS } });
    await app.waitPastSplash();
    await app.openSettings("Goals");
    const calories = app.page.getByPlaceholder("Calories (kcal)");
    await expect.poll(() => calories.inputValue()).toBe("2000");

    await app.page.getByRole("button", { name: "Lose", exact: true }).click();
    await app.page.getByRole("button", { name: "Recommend Goals" }).click();
    await app.page.getByText("Goals recommended based on your profile!").first().waitFor();
    // 64 kg at 22 % body fat: basal 1448.3 × 1.55 − 500.
    await expect.poll(() => calories.inputValue()).toBe("1745");
    expect(await app.readRecord("goals")).toEqual(GOALS);

    await app.page.getByRole("button", { name: "Save Goals" }).click();
    await app.page.getByText("Goals saved!").first().waitFor();
    await expect.poll(() => app.readRecord("goals")).toEqual({ ...GOALS, calories: 1745, protein: 110, carbs: 217, fat: 48 });
    await expect.poll(async () => ((await app.readRecord("profile")) as { weightGoal: string }).weightGoal).toBe("lose");
  });
});
