// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { stored } from "../../core/shell/testSupport";
import { rootRecord } from "../../core/store/rootRecords";
import { setUpRecords } from "../../core/settingsHub/testSupport";
import { GoalsPage } from "./GoalsPage";

const PROFILE = { name: "Ada", age: 30, weight: 75, height: 180, gender: "male", activityLevel: "1.55", weightGoal: "maintain", bodyFat: 15 };
const GOALS = { calories: 2000, protein: 100, carbs: 200, fat: 60, sugar: 41, fiber: 33, sodium: 1800, water: 10 };

async function renderPage(profile: Record<string, unknown> = PROFILE, goals: Record<string, unknown> = GOALS) {
  await setUpRecords({ profile: stored(profile), goals: stored(goals) });
  render(<GoalsPage />);
}

const field = (label: string) => screen.getByPlaceholderText(label) as HTMLInputElement;
const shownGoals = () => ["Calories (kcal)", "Protein (g)", "Carbs (g)", "Fat (g)"].map((label) => field(label).value);
const click = (name: string) => fireEvent.click(screen.getByRole("button", { name }));

describe("GoalsPage", () => {
  let toasts: ToastWatch;
  beforeEach(() => {
    toasts = watchToasts();
  });
  afterEach(() => {
    cleanup();
    toasts.stop();
  });

  it.each([
    ["no weight", { weight: "" }],
    ["no height", { height: 0 }],
    ["no age", { age: undefined }],
    ["an age that is not a number", { age: "thirty" }],
  ])("refuses to recommend with %s and leaves the draft as it was", async (_, gap) => {
    await renderPage({ ...PROFILE, ...gap });
    fireEvent.change(field("Protein (g)"), { target: { value: "111" } });
    click("Recommend Goals");
    expect(toasts.shown).toEqual([["Please complete your profile (weight, height, age) to get a recommendation.", "error"]]);
    expect(shownGoals()).toEqual(["2000", "111", "200", "60"]);
  });

  it("recommends for the chosen goal, stores only on save, and keeps the fields it does not show", async () => {
    await renderPage();
    click("Gain");
    click("Recommend Goals");
    expect(toasts.last()).toEqual(["Goals recommended based on your profile!", "success"]);
    // 63.75 kg lean mass: basal 1747 × 1.55 + 300; protein 2.2 g/kg lean, fat 25 %.
    expect(shownGoals()).toEqual(["3008", "140", "424", "84"]);
    expect(rootRecord("goals").get()).toEqual(GOALS);
    expect(rootRecord("profile").get().weightGoal).toBe("maintain");

    click("Save Goals");
    expect(toasts.last()).toEqual(["Goals saved!", "success"]);
    expect(rootRecord("goals").get()).toEqual({ ...GOALS, calories: 3008, protein: 140, carbs: 424, fat: 84 });
    expect(rootRecord("profile").get()).toEqual({ ...PROFILE, weightGoal: "gain" });
  });

  it("stores typed goals as numbers, an emptied field as 0, and shows a goal that is not set as empty", async () => {
    await renderPage(PROFILE, { ...GOALS, carbs: "lots" });
    expect(shownGoals()).toEqual(["2000", "100", "", "60"]);
    fireEvent.change(field("Calories (kcal)"), { target: { value: "2150" } });
    fireEvent.change(field("Fat (g)"), { target: { value: "" } });
    click("Save Goals");
    const { carbs: _unreadable, ...kept } = GOALS;
    expect(rootRecord("goals").get()).toStrictEqual({ ...kept, calories: 2150, fat: 0 });
  });

  it("starts from the stored weight goal, maintain when unset", async () => {
    await renderPage({ ...PROFILE, weightGoal: undefined });
    expect(screen.getByRole("button", { name: "Maintain" }).getAttribute("aria-pressed")).toBe("true");
  });

  it("drops unsaved edits when the stored records change", async () => {
    await renderPage();
    fireEvent.change(field("Calories (kcal)"), { target: { value: "9999" } });
    click("Lose");
    act(() => {
      rootRecord("goals").set({ ...GOALS, calories: 2222 });
      rootRecord("profile").set({ ...PROFILE, weightGoal: "gain" });
    });
    expect(field("Calories (kcal)").value).toBe("2222");
    expect(screen.getByRole("button", { name: "Gain" }).getAttribute("aria-pressed")).toBe("true");
  });
});
