// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { setPlatformForTests } from "../../core/platform";
import { defaultRecord } from "../../core/records/schema";
import { rootRecord } from "../../core/store/rootRecords";
import { ProfileSetupWizard } from "./ProfileSetupWizard";
import type { KeyProvider } from "../../core/platform";
import { KEYS_NOT_SAVED } from "../../ai/settings/aiSettingsOperations";
import { dailyCalorieTarget, recommendMacros, type BodyProfile } from "../metrics/bodyMetrics";

const HEADINGS = [
  "Welcome to Fenruda!", "The Basics", "Your Stats", "Your Lifestyle", "Fitness Habits", "Primary Goal",
  "App Personalization", "AI & API Setup", "Review Your Profile",
];

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
const setView = vi.fn<(viewKey: string) => void>();
let toasts: ToastWatch;

const flush = () =>
  act(async () => {
    for (let i = 0; i < 10; i++) await Promise.resolve();
  });

async function open(records: Record<string, unknown> = {}, keys: Partial<Record<KeyProvider, string>> = {}) {
  fake = await bindRecordsWith(records);
  for (const [provider, key] of Object.entries(keys)) fake.state.secrets.set(provider as KeyProvider, key);
  render(
    <ProfileSetupWizard
      viewKey="detailed_profile_setup"
      currentDate="2025-01-01"
      setView={setView}
      setCurrentDate={() => {}}
      workoutDuration="30"
      setWorkoutDuration={() => {}}
    />,
  );
  await flush();
}

const button = (name: string) => screen.getByRole("button", { name });
const press = (name: string) => fireEvent.click(button(name));
const next = (times = 1) => {
  for (let i = 0; i < times; i++) press("Next");
};
const stepHeading = () => screen.getAllByRole("heading", { level: 2 })[0].textContent;
const progress = () => screen.getByRole("progressbar", { name: "Setup progress" });
const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const choose = (group: string, option: string | RegExp) =>
  fireEvent.click(within(screen.getByRole("group", { name: group })).getByRole("button", { name: option }));
const slide = (name: string, value: string) => fireEvent.change(screen.getByRole("slider", { name }), { target: { value } });
const keyField = () => screen.getByLabelText("API Key (Optional)") as HTMLInputElement;
const provider = (value: string) => fireEvent.change(screen.getByRole("combobox", { name: "AI Provider" }), { target: { value } });

async function saveProfile() {
  press("Save Profile");
  await flush();
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2025, 0, 1, 9, 0));
  setView.mockClear();
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("ProfileSetupWizard", () => {
  it("walks the nine steps forward and back, with the progress and buttons of each", async () => {
    await open();
    expect(button("Back").hasAttribute("disabled")).toBe(true);
    const seen: Array<[string | null, string | null]> = [];
    for (let step = 1; step <= 9; step++) {
      seen.push([stepHeading(), progress().getAttribute("aria-valuenow")]);
      expect((progress().firstElementChild as HTMLElement).style.width).toBe(`${(step / 9) * 100}%`);
      if (step < 9) next();
    }
    expect(seen).toEqual(HEADINGS.map((heading, i) => [heading, String(i + 1)]));
    expect(screen.queryByRole("button", { name: "Next" })).toBeNull();
    expect(button("Back").hasAttribute("disabled")).toBe(false);
    press("Back");
    expect(stepHeading()).toBe("AI & API Setup");
    expect(button("Next")).toBeTruthy();
    expect(rootRecord("profile").get()).toEqual(defaultRecord("profile"));
  });

  it("saves every step's answers, the switches and the typed key", async () => {
    const settings = defaultRecord("appSettings");
    settings.reminders.lunch = { enabled: true, time: "12:30" };
    const stored = { ...defaultRecord("profile"), profilePicture: "data:image/png;base64,AA" };
    await open({ profile: stored, appSettings: settings });

    next();
    expect((screen.getByLabelText("Full Name") as HTMLInputElement).value).toBe("User");
    type("Full Name", "Ann <Lee>");
    type("Birth Date", "2024-12-31");
    type("Gender", "other");
    next();
    type("Height (cm)", "168");
    type("Body Fat % (Optional)", "");
    next();
    choose("How active are you on a typical day?", /^Very Active/);
    slide("Average hours of sleep per night?", "6.5");
    expect(screen.getByText("6.5 hrs")).toBeTruthy();
    choose("General stress level?", "High");
    next();
    choose("What is your fitness experience level?", "Advanced");
    choose("What types of workouts do you enjoy? (Select all that apply)", "HIIT (~450 kcal)");
    choose("What types of workouts do you enjoy? (Select all that apply)", "Strength Training (~260 kcal)");
    choose("What types of workouts do you enjoy? (Select all that apply)", "HIIT (~450 kcal)");
    slide("How many days per week do you plan to work out?", "0");
    expect(screen.getByText("0 days")).toBeTruthy();
    next();
    choose("Primary Goal", "Gain weight");
    choose("Dietary Needs", "Gluten-free");
    choose("Allergies", "Tree Nuts");
    choose("Health Conditions", "High blood pressure");
    next();
    expect(screen.getByRole("switch", { name: "Meal Reminders" }).getAttribute("aria-checked")).toBe("false");
    fireEvent.click(screen.getByRole("switch", { name: "Meal Reminders" }));
    fireEvent.click(screen.getByRole("switch", { name: "Water Reminders" }));
    next();
    fireEvent.click(screen.getByRole("switch", { name: "AI-Powered Daily Tips" }));
    provider("chatgpt");
    fireEvent.change(keyField(), { target: { value: "sk-typed" } });
    next();

    const lines = within(screen.getByRole("list", { name: "Profile summary" })).getAllByRole("listitem").map((li) => li.textContent);
    expect(lines).toEqual(expect.arrayContaining(["Name: Ann <Lee>", "Age: 1", "Gender: Other", "Body Fat: —", "Activity Level: Very Active", "Workout Types: Strength training"]));
    expect(rootRecord("profile").get()).toEqual(stored);

    await saveProfile();
    const { bodyFat: _emptied, ...kept } = stored;
    expect(rootRecord("profile").get()).toStrictEqual({
      ...kept,
      name: "Ann &lt;Lee&gt;",
      age: 1,
      birthDate: "2024-12-31",
      gender: "other",
      height: 168,
      activityLevel: "1.725",
      sleepHours: 6.5,
      stressLevel: "high",
      fitnessLevel: "advanced",
      workoutTypes: ["strength_training"],
      workoutDays: 0,
      weightGoal: "gain",
      dietaryRestrictions: ["gluten-free"],
      allergies: ["Tree Nuts"],
      healthConditions: ["high blood pressure"],
      hasCompletedOnboarding: true,
    });
    const { reminders } = rootRecord("appSettings").get();
    expect([reminders.breakfast, reminders.lunch, reminders.dinner, reminders.water].map((r) => (r as { enabled: boolean }).enabled)).toEqual([
      true, false, true, false,
    ]);
    expect(reminders.lunch).toEqual({ enabled: false, time: "12:30" });
    expect(rootRecord("aiSettings").get()).toEqual({ ...defaultRecord("aiSettings"), provider: "chatgpt", isAiTipsEnabled: true });
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ chatgpt: "sk-typed" });
    expect(toasts.shown).toEqual([["Detailed profile saved successfully!", "success"]]);
    expect(setView).toHaveBeenCalledWith("profile");
  });

  it("shows each provider's own key and keeps both when saved", async () => {
    await open({}, { gemini: "g-stored" });
    next(7);
    expect(keyField().value).toBe("g-stored");
    expect(keyField().type).toBe("password");
    provider("chatgpt");
    expect(keyField().value).toBe("");
    fireEvent.change(keyField(), { target: { value: "c-typed" } });
    provider("gemini");
    expect(keyField().value).toBe("g-stored");
    fireEvent.change(keyField(), { target: { value: "g-typed" } });
    provider("chatgpt");
    expect(keyField().value).toBe("c-typed");
    provider("gemini");
    next();
    await saveProfile();
    expect(Object.fromEntries(fake.state.secrets)).toEqual({ gemini: "g-typed", chatgpt: "c-typed" });
    expect(rootRecord("aiSettings").get().provider).toBe("gemini");
    expect(JSON.stringify(fake.state.writes)).not.toMatch(/typed|stored/);
  });

  it("writes no key that was left as it was, so saving works without a credential store", async () => {
    await open({}, { gemini: "g-stored" });
    fake.state.secretWritesFail = true;
    next(7);
    fireEvent.change(keyField(), { target: { value: "g-stored" } });
    next();
    await saveProfile();
    expect(fake.state.secretWrites).toEqual([]);
    expect(toasts.shown).toEqual([["Detailed profile saved successfully!", "success"]]);
    expect(setView).toHaveBeenCalledWith("profile");
    expect(fake.state.secrets.get("gemini")).toBe("g-stored");
  });

  it("saves everything else and says so when the credential store refuses a key", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open();
    fake.state.secretWritesFail = true;
    next(7);
    fireEvent.change(keyField(), { target: { value: "new-key" } });
    fireEvent.click(screen.getByRole("switch", { name: "AI-Powered Daily Tips" }));
    next();
    await saveProfile();
    expect(toasts.shown).toEqual([
      ["Detailed profile saved successfully!", "success"],
      [KEYS_NOT_SAVED, "error"],
    ]);
    expect(setView).toHaveBeenCalledWith("profile");
    expect(rootRecord("profile").get().hasCompletedOnboarding).toBe(true);
    expect(rootRecord("aiSettings").get()).toEqual({ ...defaultRecord("aiSettings"), isAiTipsEnabled: true });
    expect(fake.state.secrets.size).toBe(0);
  });

  it.each([
    ["gemini", "https://aistudio.google.com/app/apikey"],
    ["chatgpt", "https://platform.openai.com/api-keys"],
  ])("opens the %s key page in the system browser", async (chosen, page) => {
    await open();
    const openExternal = vi.spyOn(fake.platform, "openExternal");
    next(7);
    provider(chosen);
    press("Get Key");
    await flush();
    expect(openExternal).toHaveBeenCalledWith(page);
  });

  it("'I'll do this later' only marks the profile as done and drops every draft", async () => {
    await open();
    next();
    type("Full Name", "Dropped");
    next(5);
    fireEvent.click(screen.getByRole("switch", { name: "Water Reminders" }));
    press("I'll do this later");
    expect(rootRecord("profile").get()).toEqual({ ...defaultRecord("profile"), hasCompletedOnboarding: true });
    expect(rootRecord("appSettings").get()).toEqual(defaultRecord("appSettings"));
    expect(fake.state.secretWrites).toEqual([]);
    expect(setView).toHaveBeenCalledWith("dashboard");
    expect(toasts.shown).toEqual([["You can complete your profile later from the Settings page.", "success"]]);
    expect(rootRecord("goals").get()).toEqual(defaultRecord("goals"));
  });
});

// The profile of a new user: female, 36, 165 cm, 68 kg, lightly active, losing weight.
const NEW_USER: BodyProfile = { gender: "female", age: 36, height: 165, weight: 68, bodyFat: undefined, activityLevel: "1.375", weightGoal: "lose" };

async function fillInNewUser(stats: { height: string; weight: string }) {
  next();
  type("Birth Date", "1989-05-20");
  type("Gender", "female");
  next();
  type(screen.getAllByRole("textbox")[0].getAttribute("placeholder") ?? "", stats.height);
  type(screen.getAllByRole("textbox")[1].getAttribute("placeholder") ?? "", stats.weight);
  type("Body Fat % (Optional)", "");
  next();
  choose("How active are you on a typical day?", /^Lightly Active/);
  next(2);
  choose("Primary Goal", "Lose weight");
  next(3);
}

const goalsChoice = () => screen.getByRole("checkbox", { name: /^Use the recommended goals/ }) as HTMLInputElement;

describe("ProfileSetupWizard's recommended goals", () => {
  const calories = dailyCalorieTarget(NEW_USER)!;
  const macros = recommendMacros(NEW_USER, calories);

  it("offers the goals of the profile being saved, preselected, and saves them when kept", async () => {
    await open();
    await fillInNewUser({ height: "165", weight: "68" });
    expect(goalsChoice().checked).toBe(true);
    expect(goalsChoice().parentElement?.textContent).toBe(
      `Use the recommended goals (${calories} kcal, P ${macros.protein} g, C ${macros.carbs} g, F ${macros.fat} g)`,
    );
    await saveProfile();
    expect(rootRecord("profile").get()).toMatchObject({ gender: "female", age: 36, height: 165, weight: 68, activityLevel: "1.375", weightGoal: "lose" });
    expect(rootRecord("goals").get()).toEqual({ ...defaultRecord("goals"), calories, ...macros });
  });

  it("leaves the goals as they were when the recommendation is declined", async () => {
    await open();
    await fillInNewUser({ height: "165", weight: "68" });
    fireEvent.click(goalsChoice());
    await saveProfile();
    expect(rootRecord("profile").get().weight).toBe(68);
    expect(rootRecord("goals").get()).toEqual(defaultRecord("goals"));
  });

  it("offers nothing and keeps the goals without a weight to compute from", async () => {
    await open();
    await fillInNewUser({ height: "165", weight: "" });
    expect(screen.queryByRole("checkbox")).toBeNull();
    await saveProfile();
    expect(rootRecord("goals").get()).toEqual(defaultRecord("goals"));
  });

  it("takes pounds and inches in imperial and stores kilograms and centimetres", async () => {
    await open({ appPreferences: { ...defaultRecord("appPreferences"), unitSystem: "imperial" } });
    next(2);
    // The default profile's 180 cm, 75 kg and 70 kg shown in imperial.
    expect(["Height (in)", "Current Weight (lbs)", "Goal Weight (lbs)"].map((label) => (screen.getByPlaceholderText(label) as HTMLInputElement).value)).toEqual([
      "70.87", "165.35", "154.32",
    ]);
    press("Back");
    press("Back");
    await fillInNewUser({ height: "65", weight: "150" });
    const lines = within(screen.getByRole("list", { name: "Profile summary" })).getAllByRole("listitem").map((li) => li.textContent);
    expect(lines).toContain("Height: 65 inWeight: 150 lbsGoal: 154.32 lbs");
    await saveProfile();
    const saved = rootRecord("profile").get();
    expect(saved).toMatchObject({ height: 165.1, weight: 68.04, goalWeight: 70 });
    expect(rootRecord("goals").get().calories).toBe(dailyCalorieTarget({ ...NEW_USER, height: 165.1, weight: 68.04 }));
  });

  it.each([
    ["Height (cm)", "-5"],
    ["Height (cm)", "0x10"],
    ["Current Weight (kg)", "99999"],
    ["Body Fat % (Optional)", "150"],
  ])("holds the wizard on a refused %s of %s and saves nothing", async (label, typed) => {
    await open();
    next(2);
    type(label, typed);
    const describedBy = screen.getByLabelText(label).getAttribute("aria-describedby");
    expect(document.getElementById(describedBy ?? "")?.textContent).toMatch(/^Enter .+ from /);
    expect(button("Next").hasAttribute("disabled")).toBe(true);
    press("Next");
    expect(stepHeading()).toBe("Your Stats");
    expect(fake.state.writes).toEqual([]);
  });
});
