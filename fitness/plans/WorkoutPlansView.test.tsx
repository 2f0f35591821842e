// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { WorkoutPlan } from "../../core/records/workouts";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { WorkoutPlansView } from "./WorkoutPlansView";

const noop = () => {};
let toasts: ToastWatch;

const storedPlan: WorkoutPlan = {
  id: "custom-100",
  name: "Legs &amp; Core",
  description: "Squat &lt;heavy&gt;",
  schedule: [
    { day: 1, focus: "Legs &amp; Glutes", exercises: ["Squats: 3x10", "  Lunges  "], id: 100.25 },
    { day: 2, focus: "Rest", exercises: [], id: 100.5 },
  ],
};
const aiPlan: WorkoutPlan = { id: "custom-ai-200", name: "Run Club", description: "Easy runs", duration: 30, schedule: [{ day: 1, focus: "Run", exercises: ["5k"] }] };

async function open(records: Record<string, unknown> = {}) {
  await bindRecordsWith(records);
  render(
    <WorkoutPlansView viewKey="plans" currentDate="2024-06-03" setView={noop} setCurrentDate={noop} workoutDuration="30" setWorkoutDuration={noop} />,
  );
}

const plans = () => rootRecord("customWorkoutPlans").get();
const dialog = () => screen.getByRole("dialog");
const click = (name: string, scope: HTMLElement = document.body) => fireEvent.click(within(scope).getByRole("button", { name }));
const cardOf = (name: string) => screen.getByText(name, { selector: "span" }).closest("button") as HTMLElement;
const type = (label: string, value: string) => fireEvent.change(within(dialog()).getByLabelText(label), { target: { value } });
const valueOf = (label: string) => (within(dialog()).getByLabelText(label) as HTMLInputElement).value;
const dayTitles = () => within(dialog()).getAllByRole("heading", { level: 4 }).map((heading) => heading.textContent);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 5, 3, 9, 0));
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("the plan list", () => {
  it("shows the built-in plans, then the user's, with their days and minutes per session", async () => {
    await open({ customWorkoutPlans: [storedPlan, aiPlan] });
    expect(screen.getByRole("heading", { name: "Workout Plans" })).toBeTruthy();
    const cards = ["3-Day Full Body Blast", "5-Day Strength Split", "Legs & Core", "Run Club"].map(cardOf);
    expect(cards.map((card) => [...card.querySelectorAll(":scope > span:last-child > span")].map((part) => part.textContent))).toEqual([
      ["7 days", "~45 min/session"],
      ["7 days", "~60 min/session"],
      ["2 days", "~N/A min/session"],
      ["1 days", "~30 min/session"],
    ]);
    expect(within(cards[2]).getByText("Squat <heavy>")).toBeTruthy();
  });

  it.each([
    ["3-Day Full Body Blast", false],
    ["Legs & Core", true],
    ["Run Club", true],
  ])("%s: badge, edit and delete are shown only for the user's plans (%s)", async (name, isCustom) => {
    await open({ customWorkoutPlans: [storedPlan, aiPlan] });
    expect(within(cardOf(name)).queryByText("Custom") !== null).toBe(isCustom);
    expect(screen.queryByRole("button", { name: `Edit ${name}` }) !== null).toBe(isCustom);
    expect(screen.queryByRole("button", { name: `Delete ${name}` }) !== null).toBe(isCustom);
  });

  it("deletes a plan of the user's without opening it", async () => {
    await open({ customWorkoutPlans: [storedPlan, aiPlan] });
    click("Delete Legs & Core");
    expect(plans()).toEqual([aiPlan]);
    expect(toasts.shown).toEqual([["Plan deleted.", "success"]]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByText("Legs & Core")).toBeNull();
  });
});

describe("the plan's details", () => {
  it("lists every day, rest days as such, and starts the plan from today", async () => {
    await open({ activeWorkoutPlan: { planId: "custom-100", startDate: "2024-05-01" }, customWorkoutPlans: [storedPlan] });
    fireEvent.click(cardOf("3-Day Full Body Blast"));
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("3-Day Full Body Blast");
    const days = within(dialog()).getAllByRole("listitem").filter((item) => item.querySelector("h4"));
    expect(days.map((day) => day.querySelector("h4")?.textContent)).toEqual([
      "Day 1: Full Body A",
      "Day 2: Rest or Light Cardio",
      "Day 3: Full Body B",
      "Day 4: Rest",
      "Day 5: Full Body C",
      "Day 6: Rest",
      "Day 7: Rest",
    ]);
    expect(within(days[0]).getAllByRole("listitem").map((item) => item.textContent)).toEqual(["Squats: 3x10", "Bench Press: 3x10", "Rows: 3x10", "Overhead Press: 3x12"]);
    expect(within(days[3]).getByText("Rest Day")).toBeTruthy();
    expect(within(days[1]).queryByText("Rest Day")).toBeNull();

    click("Start This Plan", dialog());
    expect(rootRecord("activeWorkoutPlan").get()).toEqual({ planId: "wp_1", startDate: "2024-06-03" });
    expect(toasts.shown).toEqual([["You have started the 3-Day Full Body Blast plan!", "success"]]);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows the user's texts as typed", async () => {
    await open({ customWorkoutPlans: [storedPlan] });
    fireEvent.click(cardOf("Legs & Core"));
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Legs & Core");
    expect(within(dialog()).getByText("Legs & Glutes")).toBeTruthy();
    click("Start This Plan", dialog());
    expect(toasts.last()).toEqual(["You have started the Legs & Core plan!", "success"]);
  });
});

describe("the plan editor", () => {
  it("creates a plan from what was typed, exercises one per line as typed", async () => {
    await open();
    click("Create Plan");
    expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Create Workout Plan");
    expect(dayTitles()).toEqual(["Day 1"]);
    // The only day cannot be removed.
    expect(within(dialog()).queryByRole("button", { name: /^Remove day/ })).toBeNull();
    type("Plan Name", "Legs & Core");
    type("Plan Description", "Twice a week");
    type("Focus of day 1", "Lower");
    type("Exercises of day 1", "  Squats: 3x10  \n\n   \nPlank");
    click("Add Day", dialog());
    type("Focus of day 2", "Rest");
    click("Create Plan", dialog());

    expect(plans()).toEqual([
      {
        id: `custom-${new Date(2024, 5, 3, 9, 0).getTime()}`,
        name: "Legs &amp; Core",
        description: "Twice a week",
        schedule: [
          { day: 1, focus: "Lower", exercises: ["  Squats: 3x10  ", "Plank"], id: expect.any(Number) },
          { day: 2, focus: "Rest", exercises: [], id: expect.any(Number) },
        ],
      },
    ]);
    const [first, second] = plans()[0].schedule;
    expect(first.id).not.toBe(second.id);
    expect(toasts.shown).toEqual([["Plan created!", "success"]]);
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(within(cardOf("Legs & Core")).getByText("~N/A min/session")).toBeTruthy();
  });

  it("renumbers the days after one is removed, each keeping its text", async () => {
    await open();
    click("Create Plan");
    click("Add Day", dialog());
    click("Add Day", dialog());
    ["Push", "Pull", "Legs"].forEach((focus, index) => type(`Focus of day ${index + 1}`, focus));
    click("Remove day 2", dialog());
    expect(dayTitles()).toEqual(["Day 1", "Day 2"]);
    expect([valueOf("Focus of day 1"), valueOf("Focus of day 2")]).toEqual(["Push", "Legs"]);
    click("Add Day", dialog());
    expect(dayTitles()).toEqual(["Day 1", "Day 2", "Day 3"]);
    expect(valueOf("Focus of day 3")).toBe("");
  });

  it("loads a plan as typed, updates it in place, and never escapes twice", async () => {
    await open({ customWorkoutPlans: [aiPlan, storedPlan] });
    for (let save = 0; save < 2; save++) {
      click("Edit Legs & Core");
      expect(within(dialog()).getByRole("heading", { level: 2 }).textContent).toBe("Edit Workout Plan");
      expect([valueOf("Plan Name"), valueOf("Plan Description"), valueOf("Focus of day 1"), valueOf("Exercises of day 1")]).toEqual([
        "Legs & Core",
        "Squat <heavy>",
        "Legs & Glutes",
        "Squats: 3x10\n  Lunges  ",
      ]);
      click("Save Changes", dialog());
    }
    expect(plans()).toEqual([aiPlan, storedPlan]);
    expect(toasts.shown).toEqual([
      ["Plan updated!", "success"],
      ["Plan updated!", "success"],
    ]);
  });

  it("starts each opening afresh from the plan or empty", async () => {
    await open({ customWorkoutPlans: [storedPlan] });
    click("Create Plan");
    type("Plan Name", "Draft");
    click("Add Day", dialog());
    click("Close", dialog());
    click("Create Plan");
    expect([valueOf("Plan Name"), dayTitles()]).toEqual(["", ["Day 1"]]);
    click("Close", dialog());

    click("Edit Legs & Core");
    type("Plan Name", "Changed");
    click("Remove day 2", dialog());
    click("Close", dialog());
    expect(plans()).toEqual([storedPlan]);
    click("Edit Legs & Core");
    expect([valueOf("Plan Name"), dayTitles()]).toEqual(["Legs & Core", ["Day 1", "Day 2"]]);
    click("Close", dialog());
    click("Create Plan");
    expect(valueOf("Plan Name")).toBe("");
    expect(toasts.shown).toEqual([]);
  });
});
