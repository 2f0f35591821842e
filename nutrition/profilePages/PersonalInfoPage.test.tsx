// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { stored } from "../../core/shell/testSupport";
import { rootRecord } from "../../core/store/rootRecords";
import { sectionProps, setUpRecords } from "../../core/settingsHub/testSupport";
import { activityLevels } from "../metrics/activityLevels";
import { dailyCalorieTarget } from "../metrics/bodyMetrics";
import { PersonalInfoPage } from "./PersonalInfoPage";

const PROFILE = {
  name: "Ada", age: 30, weight: 75, height: 180, gender: "male", activityLevel: "1.55", weightGoal: "maintain", goalWeight: 70, bodyFat: 15,
};
const DAY = "2024-03-05";
const LOG = { "2024-03-01": 77, [DAY]: 76.4 };

async function renderPage(records: Record<string, unknown> = {}, currentDate = DAY) {
  const seeded = { profile: PROFILE, weightLog: LOG, bodyMeasurements: { waist: "80" }, ...records };
  await setUpRecords(Object.fromEntries(Object.entries(seeded).map(([key, value]) => [key, stored(value)])));
  const props = { ...sectionProps(), currentDate, setView: vi.fn() };
  const view = render(<PersonalInfoPage {...props} />);
  return { ...props, rerender: (date: string) => view.rerender(<PersonalInfoPage {...props} currentDate={date} />) };
}

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(field(label), { target: { value } });
const save = () => fireEvent.click(screen.getByRole("button", { name: "Save Changes" }));
const level = (name: string) => within(screen.getByRole("group", { name: "Activity Level" })).getByRole("button", { name: new RegExp(name) });

describe("PersonalInfoPage", () => {
  let toasts: ToastWatch;
  beforeEach(() => {
    toasts = watchToasts();
  });
  afterEach(() => {
    cleanup();
    toasts.stop();
  });

  it("saves the weight under the selected day, leaving other days alone, and stores figures as numbers", async () => {
    await renderPage({ bodyMeasurements: { waist: "80", hips: 95, neck: 38 } });
    expect(field("Weight (kg)").value).toBe("76.4");
    type("Weight (kg)", "74.8");
    type("Waist (cm)", "79");
    type("Hips (cm)", "");
    type("Goal Weight (kg)", "68.5");
    save();
    expect(toasts.shown).toEqual([["Personal info saved!", "success"]]);
    expect(rootRecord("weightLog").get()).toEqual({ "2024-03-01": 77, [DAY]: 74.8 });
    expect(rootRecord("profile").get()).toEqual({ ...PROFILE, weight: 74.8, goalWeight: 68.5 });
    expect(rootRecord("bodyMeasurements").get()).toEqual({ waist: 79, neck: 38 });
  });

  it("starts from the profile weight on a day with nothing logged and follows a change of day", async () => {
    const { rerender } = await renderPage({}, "2024-03-09");
    expect(field("Weight (kg)").value).toBe("75");
    type("Weight (kg)", "90");
    rerender("2024-03-01");
    expect(field("Weight (kg)").value).toBe("77");
  });

  it("stores the name escaped and shows a stored name as typed, without escaping it twice", async () => {
    await renderPage({ profile: { ...PROFILE, name: "Tom &amp; &lt;b&gt;" } });
    expect(field("Name").value).toBe("Tom & <b>");
    save();
    expect(rootRecord("profile").get().name).toBe("Tom &amp; &lt;b&gt;");
    type("Name", `Jo "J" O'Neil`);
    save();
    expect(rootRecord("profile").get().name).toBe("Jo &quot;J&quot; O&#x27;Neil");
  });

  const refusalBeside = (label: string) => document.getElementById(field(label).getAttribute("aria-describedby") ?? "")?.textContent;
  const saveButton = () => screen.getByRole("button", { name: "Save Changes" });

  it.each<[string, Record<string, unknown>, string, string | undefined]>([
    ["an emptied weight field", {}, "Weight (kg)", ""],
    ["a stored weight that is not a number", { profile: { ...PROFILE, weight: "heavy" }, weightLog: {} }, "Weight (kg)", undefined],
    ["a weight of 0", {}, "Weight (kg)", "0"],
    ["a weight of 0.5", {}, "Weight (kg)", "0.5"],
    ["a weight of 99999", {}, "Weight (kg)", "99999"],
    ["an age of -5", {}, "Age", "-5"],
    ["an age of 999", {}, "Age", "999"],
    ["a body fat of -20", {}, "Body Fat (%)", "-20"],
    ["a height in hex", {}, "Height (cm)", "0x10"],
    ["a waist of 1e2", {}, "Waist (cm)", "1e2"],
  ])("refuses %s beside the field, blocks saving and stores nothing", async (_, records, label, typed) => {
    await renderPage(records);
    const before = ["profile", "weightLog", "bodyMeasurements"].map((key) => rootRecord(key as "profile").get());
    if (typed !== undefined) type(label, typed);
    type("Name", "Changed");
    expect(refusalBeside(label)).toMatch(/^Enter .+ from /);
    expect(saveButton().hasAttribute("disabled")).toBe(true);
    save();
    expect(toasts.shown).toEqual([]);
    expect(["profile", "weightLog", "bodyMeasurements"].map((key) => rootRecord(key as "profile").get())).toEqual(before);
  });

  it.each([
    ["metric", ["Weight (kg)", "Height (cm)", "Goal Weight (kg)", "Waist (cm)", "Arm (cm)"], ["76.4", "180", "70", "80", ""]],
    ["imperial", ["Weight (lbs)", "Height (in)", "Goal Weight (lbs)", "Waist (in)", "Arm (in)"], ["168.43", "70.87", "154.32", "31.5", ""]],
  ])("shows the body figures in %s units", async (unitSystem, labels, shown) => {
    await renderPage({ appPreferences: { unitSystem, startPage: "dashboard" } });
    expect(labels.map((label) => field(label).value)).toEqual(shown);
  });

  it("takes pounds and inches in imperial, stores kilograms and centimetres, and prices the levels from them", async () => {
    await renderPage({ appPreferences: { unitSystem: "imperial", startPage: "dashboard" } });
    type("Weight (lbs)", "150");
    type("Height (in)", "65");
    type("Body Fat (%)", "");
    const expected = dailyCalorieTarget({ ...PROFILE, bodyFat: undefined, weight: 68.04, height: 165.1 });
    expect(level("Moderately Active").textContent).toContain(`${expected} kcal`);
    save();
    expect(rootRecord("profile").get()).toMatchObject({ weight: 68.04, height: 165.1, goalWeight: 70 });
    expect(rootRecord("weightLog").get()[DAY]).toBe(68.04);
    expect(rootRecord("bodyMeasurements").get()).toEqual({ waist: 80 });
    expect(dailyCalorieTarget(rootRecord("profile").get())).toBe(expected);
  });

  it("prices each activity level at maintenance for the profile being edited", async () => {
    await renderPage({ profile: { ...PROFILE, weightGoal: "lose" }, weightLog: {} });
    // 63.75 kg lean mass gives a basal rate of 1747.
    expect(level("Moderately Active").textContent).toContain("2708 kcal");
    expect(level("Sedentary").textContent).toContain("2096 kcal");
    expect(level("Moderately Active").getAttribute("aria-pressed")).toBe("true");
    type("Body Fat (%)", "");
    type("Weight (kg)", "80");
    // Mifflin-St Jeor without body fat: 800 + 1125 - 150 + 5 = 1780.
    expect(level("Sedentary").textContent).toContain("2136 kcal");
    fireEvent.click(level("Sedentary"));
    save();
    expect(rootRecord("profile").get()).toMatchObject({ activityLevel: "1.2", weight: 80, weightGoal: "lose" });
    expect(rootRecord("profile").get()).not.toHaveProperty("bodyFat");
  });

  it.each([
    ["a stored weight that is not a number", { profile: { ...PROFILE, weight: "heavy" }, weightLog: {} }],
    ["no stored height", { profile: { ...PROFILE, height: undefined } }],
    ["an age of 0", { profile: { ...PROFILE, age: 0 } }],
  ])("prices every level as a dash, never NaN or 0, with %s", async (_, records) => {
    await renderPage(records);
    expect(activityLevels.map(({ name }) => level(name).textContent)).toEqual(activityLevels.map(() => expect.stringContaining("— kcal")));
    expect(screen.queryByText(/NaN|\b0 kcal/)).toBeNull();
  });

  it("lists the health profile read-only and leads to the setup", async () => {
    const { setView } = await renderPage({ profile: { ...PROFILE, dietaryRestrictions: ["gluten-free", "vegan"], allergies: [] } });
    expect(within(screen.getByRole("list", { name: "Dietary Needs:" })).getAllByRole("listitem").map((li) => li.textContent)).toEqual([
      "Gluten-free", "Vegan",
    ]);
    expect(screen.getAllByText("None specified.")).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "Go to Setup" }));
    expect(setView).toHaveBeenCalledWith("detailed_profile_setup");
  });

  it("drops unsaved edits when the profile is changed elsewhere", async () => {
    await renderPage();
    type("Name", "Draft");
    act(() => rootRecord("profile").set({ ...PROFILE, name: "Bea" }));
    expect(field("Name").value).toBe("Bea");
  });
});
