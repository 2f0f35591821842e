// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { dayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { PROJECTION_NOTES } from "./goalProgress";
import { PROFILE_PICTURE_MAX_BYTES } from "./ProfileAvatar";
import { ProfileView } from "./ProfileView";
import { choosePicture, pictureFile } from "./testSupport";

const pictures = vi.hoisted(() => ({ fake: null as unknown as ReturnType<typeof import("./testSupport").fakePictureStore> }));
vi.mock("../../core/pictures", async () => {
  const { fakePictureStore } = await import("./testSupport");
  pictures.fake = fakePictureStore();
  return pictures.fake.api;
});

const PROFILE = {
  name: "Tom &amp; Jo", age: 30, weight: 79, height: 180, gender: "male", activityLevel: "1.55", weightGoal: "lose", goalWeight: 75,
  bodyFat: 15, profilePicture: null, dietaryRestrictions: ["vegan"], allergies: ["Peanuts"], workoutTypes: ["strength_training", "cardio"],
};
const GOALS = { calories: 2200, protein: 150, carbs: 300, fat: 80, sugar: 30, fiber: 25, sodium: 2300, water: 8 };
const daysAgo = (n: number) => {
  const date = new Date();
  date.setDate(date.getDate() - n);
  return dayKey(date);
};
const LOSING_LOG = { [daysAgo(14)]: 80, [daysAgo(0)]: 79 };

let toasts: ToastWatch;
const setView = vi.fn();

async function open(records: Record<string, unknown> = {}) {
  await bindRecordsWith({ profile: PROFILE, goals: GOALS, weightLog: LOSING_LOG, ...records });
  render(
    <ProfileView viewKey="profile" currentDate={daysAgo(0)} setView={setView} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />,
  );
}

const tile = (label: string) => document.querySelector(`[data-tile="${label}"]`)?.textContent;
const button = (name: string) => screen.getByRole("button", { name });
const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));

beforeEach(() => {
  toasts = watchToasts();
  pictures.fake.reset();
  setView.mockClear();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.restoreAllMocks();
});

describe("ProfileView details", () => {
  it("shows the stored body data, the name unescaped, and a dash or N/A for what is not set", async () => {
    await open({ profile: { ...PROFILE, age: "", bodyFat: "", goalWeight: "heavy", activityLevel: "1.3", gender: undefined } });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Tom & Jo");
    expect(["Age", "Weight", "Height", "Body Fat", "Gender", "Activity Level", "Weight Goal", "Goal Weight"].map(tile)).toEqual([
      "—", "79", "180", "N/A", "—", "1.3", "Lose", "N/A",
    ]);
    expect(document.body.textContent).not.toMatch(/NaN|Invalid Date/);
  });

  it("edits inline: the cards follow the fields, save stores the figures and leaves the name and picture alone", async () => {
    await open({ profile: { ...PROFILE, profilePicture: "picture:9" } });
    expect(tile("BMI")).toBe("24.4");
    fireEvent.click(button("Edit Profile"));
    type("Weight (kg)", "97,2");
    type("Body Fat (%)", "");
    expect([tile("BMI"), tile("Category")]).toEqual(["30.0", "Obesity"]);
    // Mifflin-St Jeor without body fat: 972 + 1125 - 150 + 5 = 1952 at 1.55, minus 500 for losing.
    expect(tile("TDEE")).toBe("2526");
    fireEvent.click(within(screen.getByRole("group", { name: "Weight Goal" })).getByRole("button", { name: "Gain" }));
    fireEvent.click(within(screen.getByRole("group", { name: "Activity Level" })).getByRole("button", { name: /Sedentary/ }));
    fireEvent.click(button("Save Changes"));
    expect(toasts.shown).toEqual([["Profile details updated!", "success"]]);
    expect(rootRecord("profile").get()).toEqual({ ...PROFILE, profilePicture: "picture:9", weight: 97.2, bodyFat: undefined, weightGoal: "gain", activityLevel: "1.2" });
    expect(rootRecord("profile").get()).not.toHaveProperty("bodyFat");
    expect(rootRecord("weightLog").get()).toEqual(LOSING_LOG);
    expect(tile("Weight")).toBe("97.2");
  });

  it("prices each activity level at maintenance for the body being edited", async () => {
    await open();
    fireEvent.click(button("Edit Profile"));
    const level = (name: string) => within(screen.getByRole("group", { name: "Activity Level" })).getByRole("button", { name: new RegExp(name) }).textContent;
    // 79 kg at 15 % body fat: lean mass 67.15 kg, basal 1820.44.
    expect([level("Sedentary"), level("Extra Active")]).toEqual(["Sedentary2185 kcal", "Extra Active3459 kcal"]);
    type("Height (cm)", "");
    type("Body Fat (%)", "");
    expect(level("Sedentary")).toBe("Sedentary— kcal");
  });

  it("cancel drops the copy; a refused figure keeps save disabled and stores nothing", async () => {
    await open();
    fireEvent.click(button("Edit Profile"));
    type("Age", "7.5");
    expect(screen.getByText("Enter an age from 13 to 120.")).toBeTruthy();
    expect(button("Save Changes").hasAttribute("disabled")).toBe(true);
    fireEvent.click(button("Cancel"));
    expect(tile("Age")).toBe("30");
    expect(rootRecord("profile").get()).toEqual(PROFILE);
    expect(toasts.shown).toEqual([]);
  });

  it("leads to the detailed setup", async () => {
    await open();
    fireEvent.click(button("Detailed Profile Setup"));
    expect(setView).toHaveBeenCalledWith("detailed_profile_setup");
  });
});

describe("ProfileView goal progress", () => {
  const card = () => (screen.queryByText("Goal Weight Progress")?.closest("div.rounded-2xl") ?? null) as HTMLElement | null;

  it("shows the bar and the projected date with the weekly change", async () => {
    await open({ weightLog: { [daysAgo(30)]: 83, ...LOSING_LOG } });
    // Start 83, goal 75, now 79: half way.
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("50");
    const expected = new Date();
    expected.setDate(expected.getDate() + 30);
    // 83 → 79 in 30 days: 4 kg to go at 2/15 kg a day is 30 days.
    const shown = expected.toLocaleDateString(undefined, { year: "numeric", month: "long", day: "numeric" });
    expect(within(card()!).getByText(shown)).toBeTruthy();
    expect(within(card()!).getByText("Based on a weekly change of -0.93 kg")).toBeTruthy();
  });

  it.each<[string, Record<string, unknown>, string | null]>([
    ["a single weighing", { weightLog: { [daysAgo(0)]: 79 } }, PROJECTION_NOTES.tooFewDays],
    ["a goal above the falling weight", { profile: { ...PROFILE, weightGoal: "gain", goalWeight: 85 } }, PROJECTION_NOTES.notGaining],
    ["the goal maintain", { profile: { ...PROFILE, weightGoal: "maintain" } }, null],
    ["no goal weight", { profile: { ...PROFILE, goalWeight: "" } }, null],
  ])("with %s", async (_label, records, note) => {
    await open(records);
    if (note === null) expect(card()).toBeNull();
    else expect(within(card()!).getByText(note)).toBeTruthy();
  });

  it("draws the logged weights with the goal line", async () => {
    await open();
    const chart = screen.getByRole("img", { name: "Weight chart" });
    expect(chart.querySelectorAll("circle")).toHaveLength(2);
    expect(chart.querySelector("line")).not.toBeNull();
  });
});

describe("ProfileView macro goals", () => {
  it("edits protein, carbs and fat only, keeping the calorie goal", async () => {
    await open();
    expect(["TDEE", "Protein", "Carbs", "Fat"].map(tile)).toEqual(["2322", "150", "300", "80"]);
    fireEvent.click(button("Edit Goals"));
    type("Protein (g)", "165,5");
    type("Fat (g)", "70");
    fireEvent.click(button("Save Goals"));
    expect(toasts.shown).toEqual([["Goals updated!", "success"]]);
    expect(rootRecord("goals").get()).toEqual({ ...GOALS, protein: 165.5, fat: 70 });
    expect(tile("Protein")).toBe("165.5");
  });

  it("refuses an emptied macro and cancel keeps the stored goals", async () => {
    await open();
    fireEvent.click(button("Edit Goals"));
    type("Carbs (g)", "");
    expect(button("Save Goals").hasAttribute("disabled")).toBe(true);
    fireEvent.click(button("Cancel"));
    expect(tile("Carbs")).toBe("300");
    expect(rootRecord("goals").get()).toEqual(GOALS);
  });
});

describe("ProfileView health cards", () => {
  it("lists the setup's answers as chips and the ideal range", async () => {
    await open();
    const chips = (name: string) => within(screen.getByRole("list", { name })).getAllByRole("listitem").map((li) => li.textContent);
    expect([chips("Dietary Needs"), chips("Allergies"), chips("Preferred Workout Types")]).toEqual([
      ["Vegan"], ["Peanuts"], ["Strength Training", "Cardio"],
    ]);
    expect(screen.getAllByText("None specified.")).toHaveLength(1);
    expect(tile("Healthy Range (Est.)")).toBe("65.4 - 79.9 kg");
  });

  it("shows a dash for the BMI without a height, never 0 or NaN", async () => {
    await open({ profile: { ...PROFILE, height: "" } });
    expect([tile("BMI"), tile("Category"), tile("Healthy Range (Est.)"), tile("TDEE")]).toEqual(["—", "N/A", "N/A", "—"]);
  });
});

describe("ProfileView picture", () => {
  it.each<[string, number, string, string | null]>([
    ["exactly 2 MiB", PROFILE_PICTURE_MAX_BYTES, "Profile picture updated!", "picture:1"],
    ["2 MiB and one byte", PROFILE_PICTURE_MAX_BYTES + 1, "Image size should be less than 2MB.", "picture:old"],
    ["a file that is not a picture", 1000, "This file is not a picture.", "picture:old"],
  ])("%s", async (_label, size, message, stored) => {
    await open({ profile: { ...PROFILE, profilePicture: "picture:old" } });
    choosePicture("Choose a profile picture", pictureFile(size, "me.png", size === 1000 ? "text/plain" : "image/png"));
    await settle();
    expect(toasts.last()?.[0]).toBe(message);
    expect(rootRecord("profile").get().profilePicture).toBe(stored);
    expect(screen.getByAltText("Profile picture").getAttribute("src")).toBe(`shown:full:${stored}`);
    expect(pictures.fake.state.releases).toBe(stored === "picture:1" ? 1 : 0);
  });

  it("tells a picture that could not be stored and keeps the old one", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open();
    pictures.fake.state.storeFailure = "Not enough space to keep the picture.";
    choosePicture("Choose a profile picture", pictureFile(500));
    await settle();
    expect(toasts.shown).toEqual([["Not enough space to keep the picture.", "error"]]);
    expect(rootRecord("profile").get().profilePicture).toBeNull();
    expect(screen.queryByAltText("Profile picture")).toBeNull();
  });
});
