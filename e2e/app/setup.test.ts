import { afterEach, describe, expect, it } from "vitest";
import type { Goals, Profile } from "../../core/records/profile";
import { dailyCalorieTarget, recommendMacros } from "../../nutrition/metrics/bodyMetrics";
import { recommendedGoalsText } from "../../nutrition/onboarding/ReviewStep";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, byPlaceholder, literal } from "./xpath";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const WIZARD = "//section[@aria-label='Profile Setup']";
const DASHBOARD = "//*[@data-view='dashboard']";
const AGE = 36;
// Only the year of birth counts towards the age.
const BIRTH_YEAR = new Date().getFullYear() - AGE;

// A field of the wizard whose <label> wraps a caption and the control.
const wrappedControl = (caption: string, control: "input" | "select") =>
  `${WIZARD}//label[span[normalize-space()=${literal(caption)}]]//${control}`;
// One of the activity cards, named by its first line.
const activityCard = (name: string) => `${WIZARD}//button[span[1][normalize-space()=${literal(name)}]]`;
const recommendedChoice = `${WIZARD}//label[span[starts-with(normalize-space(), 'Use the recommended goals (')]]`;

describe("the first-run profile set-up in the real window", () => {
  it("saves the profile typed in and the recommended goals for it, and the dashboard counts against them", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const { screen, session } = app;
    const next = async (heading: string) => {
      await screen.click(button("Next", WIZARD));
      await screen.find(`${WIZARD}//h2[normalize-space()=${literal(heading)}]`);
    };

    await screen.find(`${WIZARD}//h2[normalize-space()='Welcome to Fenruda!']`, 20_000);
    await next("The Basics");
    await screen.typeInto(byPlaceholder("Full Name", WIZARD), "Mara");
    // The date field is typed into part by part, in the order the C locale shows: month, day, year.
    const birthDate = wrappedControl("Birth Date", "input");
    await session.sendKeys(await screen.find(birthDate), `06/15/${BIRTH_YEAR}`);
    expect(await app!.screen.property(birthDate, "value")).toBe(`${BIRTH_YEAR}-06-15`);
    await screen.click(`${wrappedControl("Gender", "select")}/option[normalize-space()='Female']`);

    await next("Your Stats");
    await screen.typeInto(byPlaceholder("Height (cm)", WIZARD), "165");
    await screen.typeInto(byPlaceholder("Current Weight (kg)", WIZARD), "68");

    await next("Your Lifestyle");
    await screen.click(activityCard("Lightly Active"));
    await screen.find(`${activityCard("Lightly Active")}[@aria-pressed='true']`);

    await next("Fitness Habits");
    await next("Primary Goal");
    await screen.click(button("Lose weight", WIZARD));
    await screen.find(`${button("Lose weight", WIZARD)}[@aria-pressed='true']`);

    await next("App Personalization");
    await next("AI & API Setup");
    await next("Review Your Profile");
    await screen.find(recommendedChoice);
    expect(await app!.screen.property(`${recommendedChoice}//input[@type='checkbox']`, "checked")).toBe(true);
    const offered = await app!.screen.property(recommendedChoice, "innerText");
    await screen.click(button("Save Profile", WIZARD));
    await screen.waitForToast("Detailed profile saved successfully!");

    const saved = (await screen.readRecord("profile")) as Profile;
    expect(saved).toMatchObject({ name: "Mara", gender: "female", age: AGE, height: 165, weight: 68, activityLevel: "1.375", weightGoal: "lose" });
    const calories = dailyCalorieTarget(saved);
    if (calories === undefined) throw new Error("The saved profile has no calorie target");
    expect(calories).toBeGreaterThan(0);
    const goals = (await screen.readRecord("goals")) as Goals;
    expect(goals.calories).toBe(calories);
    expect({ protein: goals.protein, carbs: goals.carbs, fat: goals.fat }).toEqual(recommendMacros(saved, calories));
    // What the review offered is what was stored.
    expect(String(offered).trim()).toBe(recommendedGoalsText({ calories, ...recommendMacros(saved, calories) }));

    await screen.waitForMainLayout();
    await screen.goTo("Dashboard");
    const goalFigure = `${DASHBOARD}//dt[normalize-space()='Goal']/following-sibling::dd[1]`;
    await session.waitFor(
      `return document.evaluate(${JSON.stringify(goalFigure)}, document, null, XPathResult.STRING_TYPE, null).stringValue.trim() === ${JSON.stringify(String(calories))}`,
      `the dashboard goal of ${calories} kcal`,
    );
  });
});
