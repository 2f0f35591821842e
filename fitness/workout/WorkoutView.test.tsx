// @vitest-environment jsdom
import { useState } from "react";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { WorkoutEntry } from "../../core/records/workouts";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { EXERCISE_SEARCH_DELAY_MS } from "./useExerciseSearch";
import { WorkoutView } from "./WorkoutView";

const DAY = "2024-05-02";
const OTHER_DAY = "2024-04-30";
let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
let showDay: (day: string) => void = () => {};

// The shell's part: the selected day and the duration text live above the view.
function Harness({ duration }: { duration: string }) {
  const [day, setDay] = useState(DAY);
  const [workoutDuration, setWorkoutDuration] = useState(duration);
  showDay = setDay;
  return (
    <WorkoutView
      viewKey="workout"
      currentDate={day}
      setView={() => {}}
      setCurrentDate={setDay}
      workoutDuration={workoutDuration}
      setWorkoutDuration={setWorkoutDuration}
    />
  );
}

async function open(records: Record<string, unknown> = {}, duration = "30") {
  fake = await bindRecordsWith(records);
  render(<Harness duration={duration} />);
}

const searchBox = () => screen.getByPlaceholderText<HTMLInputElement>("Search for exercise...");
const durationBox = () => screen.getByPlaceholderText<HTMLInputElement>("Duration (min)");
const typeSearch = (text: string) => fireEvent.change(searchBox(), { target: { value: text } });
const typeDuration = (text: string) => fireEvent.change(durationBox(), { target: { value: text } });
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const resultRows = () => within(screen.getByRole("list", { name: "Search Results" })).getAllByRole("listitem");
const resultNames = () => resultRows().map((row) => row.querySelector("p")?.textContent);
const add = (name: string) => fireEvent.click(screen.getByRole("button", { name: `Add ${name}` }));
const loggedRows = () => within(screen.getByRole("list", { name: "Today's Workouts" })).getAllByRole("listitem");
const stored = (day = DAY) => rootRecord("workoutLog").get()[day];
const settle = () => act(() => vi.runOnlyPendingTimersAsync());

async function search(text: string) {
  typeSearch(text);
  await wait(EXERCISE_SEARCH_DELAY_MS);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date", "setTimeout", "clearTimeout"] });
  vi.setSystemTime(new Date(2024, 4, 2, 10, 0));
  toasts = watchToasts();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("search", () => {
  it("shows Searching... until the pause, then the matches; adding one logs it and clears the search", async () => {
    await open();
    typeSearch("hi");
    expect(screen.getByText("Searching...")).toBeTruthy();
    await wait(EXERCISE_SEARCH_DELAY_MS - 1);
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    await wait(1);
    expect(screen.queryByText("Searching...")).toBeNull();
    expect(resultNames()).toEqual(["HIIT", "Hiking", "Rowing Machine"]);
    expect(resultRows()[0].textContent).toContain("Cardio • Full Body");
    expect(resultRows()[1].textContent).toContain("Cardio • Glutes, Quadriceps, Hamstrings");

    add("HIIT");
    expect(toasts.shown).toEqual([["HIIT added!", "success"]]);
    expect(searchBox().value).toBe("");
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    expect(stored()).toEqual([expect.objectContaining({ name: "HIIT", duration: 30, caloriesBurned: 450 })]);
    expect(loggedRows().map((row) => row.textContent)).toEqual(["HIIT30 minutes - Full Body450 kcal"]);
  });

  it("shows only the latest text's matches when typing goes on", async () => {
    await open();
    typeSearch("r");
    await wait(200);
    typeSearch("ro");
    await wait(200);
    // The filter for "r" was replaced before it ran.
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    typeSearch("row");
    await wait(EXERCISE_SEARCH_DELAY_MS);
    expect(resultNames()).toEqual(["Rowing Machine"]);
  });

  it("clears the results at once when the text is emptied, and a waiting filter does not bring them back", async () => {
    await open();
    await search("yoga");
    expect(resultNames()).toEqual(["Yoga"]);
    typeSearch("plank");
    typeSearch("");
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
    expect(screen.queryByText("Searching...")).toBeNull();
    await wait(EXERCISE_SEARCH_DELAY_MS * 2);
    expect(screen.queryByRole("list", { name: "Search Results" })).toBeNull();
  });

  it("shows no results card for a text nothing matches", async () => {
    await open();
    await search("zumba");
    expect(screen.queryByText("Search Results")).toBeNull();
  });
});

describe("burn preview", () => {
  it.each([
    ["30", 75, "~94 kcal"],
    ["45", "64.5", "~121 kcal"], // 120.9375
    ["", 75, "~0 kcal"],
    ["abc", 75, "~— kcal"],
    ["30", undefined, "~— kcal"],
    ["30", "", "~— kcal"],
    ["30", "heavy", "~— kcal"],
  ])("Yoga for %j minutes at %j kg shows %s", async (duration, weight, preview) => {
    await open({ profile: { name: "Ada", weight } }, duration);
    await search("yoga");
    expect(resultRows()[0].textContent).toContain(preview);
    expect(resultRows()[0].textContent).not.toContain("NaN");
  });

  it("follows the duration as it is typed", async () => {
    await open();
    await search("yoga");
    typeDuration("60");
    expect(resultRows()[0].textContent).toContain("~188 kcal");
  });
});

describe("refused adds", () => {
  it.each([
    ["", "Duration must be greater than 0."],
    ["0", "Duration must be greater than 0."],
    ["-20", "Duration must be greater than 0."],
    ["ten", "Duration must be greater than 0."],
    ["1441", "Duration must be at most 1440 minutes (24 hours)."],
  ])("a duration of %j is refused, nothing is written and the search stays", async (duration, message) => {
    await open();
    typeDuration(duration);
    await search("hiit");
    add("HIIT");
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(durationBox().value).toBe(duration);
    expect(searchBox().value).toBe("hiit");
    expect(resultNames()).toEqual(["HIIT"]);
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });

  it("without a weight in the profile the add is refused with a pointer to it", async () => {
    await open({ profile: { name: "Ada", weight: "" } });
    await search("hiit");
    add("HIIT");
    expect(toasts.shown).toEqual([["Set your weight in Personal Info to estimate calories.", "error"]]);
    await settle();
    expect(writesOf(fake, "workoutLog")).toBe(0);
  });
});

describe("the day's list", () => {
  const workout = (id: number, fields: Partial<WorkoutEntry>): WorkoutEntry => ({ id, name: `w${id}`, duration: 30, caloriesBurned: 100, ...fields });

  it("shows each entry's muscles, else its description, with its burn", async () => {
    await open({
      workoutLog: {
        [DAY]: [
          workout(1, { name: "Swimming (freestyle)", primaryMuscles: ["Lats", "Shoulders", "Core", "Legs"], caloriesBurned: 263 }),
          workout(2, { name: "Trail &amp; Hill", duration: 50, caloriesBurned: 410, type: "AI Logged", description: "Up &amp; down" }),
          workout(3, { name: "Apple Fitness Import", duration: 45, caloriesBurned: 550, description: "Stand: 0h, Steps: 0" }),
          workout(4, { name: "Stretch", duration: 10, caloriesBurned: 20 }),
        ],
      },
    });
    expect(loggedRows().map((row) => row.textContent)).toEqual([
      "Swimming (freestyle)30 minutes - Lats, Shoulders, Core263 kcal",
      "Trail & Hill50 minutes - Up & down410 kcal",
      "Apple Fitness Import45 minutes - Stand: 0h, Steps: 0550 kcal",
      "Stretch10 minutes20 kcal",
    ]);
  });

  it("removes one of two entries of the same exercise, then the last, leaving the empty notice", async () => {
    await open();
    await search("plank");
    add("Plank");
    await search("plank");
    add("Plank");
    expect(loggedRows()).toHaveLength(2);
    const [first, second] = stored();
    fireEvent.click(within(loggedRows()[0]).getByRole("button", { name: "Remove Plank" }));
    expect(stored()).toEqual([second]);
    expect(stored()[0].id).not.toBe(first.id);
    fireEvent.click(screen.getByRole("button", { name: "Remove Plank" }));
    expect(stored()).toEqual([]);
    expect(screen.getByText("No workouts logged for this day.")).toBeTruthy();
  });

  it("shows and edits the day chosen in the navigator, under the same heading", async () => {
    await open({ workoutLog: { [DAY]: [workout(1, { name: "Today Run" })], [OTHER_DAY]: [workout(2, { name: "Old Ride" })] } });
    act(() => showDay(OTHER_DAY));
    expect(screen.getByRole("heading", { name: "Today's Workouts" })).toBeTruthy();
    expect(loggedRows().map((row) => row.querySelector("p")?.textContent)).toEqual(["Old Ride"]);
    await search("lunges");
    add("Lunges");
    expect(stored(OTHER_DAY).map((entry) => entry.name)).toEqual(["Old Ride", "Lunges"]);
    expect(stored(DAY).map((entry) => entry.name)).toEqual(["Today Run"]);
    act(() => showDay("2024-04-29"));
    expect(screen.getByText("No workouts logged for this day.")).toBeTruthy();
  });
});
