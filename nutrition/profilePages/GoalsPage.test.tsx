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

  it("stores typed goals as numbers, keeps a comma decimal, and shows a goal that is not set as empty", async () => {
    await renderPage(PROFILE, { ...GOALS, carbs: "lots" });
    expect(shownGoals()).toEqual(["2000", "100", "", "60"]);
    fireEvent.change(field("Calories (kcal)"), { target: { value: "2150" } });
    fireEvent.change(field("Carbs (g)"), { target: { value: "180" } });
    fireEvent.change(field("Fat (g)"), { target: { value: "55,5" } });
    click("Save Goals");
    expect(rootRecord("goals").get()).toStrictEqual({ ...GOALS, calories: 2150, carbs: 180, fat: 55.5 });
  });

  it.each([
    ["an emptied field", "Calories (kcal)", ""],
    ["a negative goal", "Protein (g)", "-100"],
    ["calories below the sane minimum", "Calories (kcal)", "50"],
    ["hex", "Fat (g)", "0x10"],
    ["an exponent", "Carbs (g)", "1e3"],
  ])("refuses %s beside the field and saves nothing", async (_label, label, typed) => {
    await renderPage();
    fireEvent.change(field(label), { target: { value: typed } });
    expect(field(label).value).toBe(typed);
    expect(field(label).getAttribute("aria-invalid")).toBe("true");
    const save = screen.getByRole("button", { name: "Save Goals" }) as HTMLButtonElement;
    expect(save.disabled).toBe(true);
    click("Save Goals");
    expect(rootRecord("goals").get()).toEqual(GOALS);
    expect(toasts.shown).toEqual([]);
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
