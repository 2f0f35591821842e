// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { setPlatformForTests } from "../../core/platform";
import { dayKey, parseDayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { ChallengesView } from "./ChallengesView";

const NOW = new Date(2025, 2, 10, 12, 0, 0);
const TODAY = dayKey(NOW);
const ago = (n: number) => shiftDayKey(TODAY, -n);
const shortDay = (day: string) => parseDayKey(day).toLocaleDateString();

let toasts: ToastWatch;

async function open(records: Record<string, unknown> = {}) {
  await bindRecordsWith(records);
  toasts = watchToasts();
  render(<ChallengesView viewKey="challenges" currentDate={ago(30)} setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />);
}

const card = (name: string) => screen.getByRole("region", { name });
const button = (name: string, label: string) => within(card(name)).queryByRole("button", { name: label });
const bar = (name: string) => within(card(name)).getByRole("progressbar");
const running = (startDate: string, extra: Record<string, unknown> = {}) => ({ startDate, progress: 0, isActive: true, ...extra });
const workout = (id: number) => [{ id, name: "Run", duration: 30, caloriesBurned: 300 }];

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(NOW);
});
afterEach(() => {
  cleanup();
  toasts?.stop();
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("the challenge cards", () => {
  it("shows the six challenges in order, each with its description and a Start button", async () => {
    await open();
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Challenges");
    const names = screen.getAllByRole("heading", { level: 3 }).map((heading) => heading.textContent);
    expect(names).toEqual(["7-Day No Sugar Challenge", "5-Day Workout Streak", "14-Day Perfect Log", "7-Day Hydration Goal", "3-Day Mindful Eating", "Monthly Budget Master"]);
    expect(within(card("7-Day Hydration Goal")).getByText("Meet your daily water goal for 7 days in a row.")).toBeTruthy();
    for (const name of names) expect(button(name!, "Start")).not.toBeNull();
    expect(screen.queryAllByRole("progressbar")).toEqual([]);
  });

  it("starts a challenge, shows its start day and progress, and cancels it", async () => {
    await open({ workoutLog: { [TODAY]: workout(1) } });
    fireEvent.click(button("5-Day Workout Streak", "Start")!);
    expect(toasts.last()).toEqual(["Challenge started!", "success"]);
    const started = within(card("5-Day Workout Streak")).getByText(`Started on: ${shortDay(TODAY)}`);
    expect(started.className).toContain("text-green");
    // Today's workout was logged before the start: it counts, as today is day 1.
    expect(bar("5-Day Workout Streak").getAttribute("aria-valuetext")).toBe("Day 1 of 5");
    expect(within(card("5-Day Workout Streak")).getByText("Day 1 of 5")).toBeTruthy();
    expect(button("5-Day Workout Streak", "Cancel")!.className).toContain("bg-red");
    expect(button("5-Day Workout Streak", "Start")).toBeNull();

    fireEvent.click(button("5-Day Workout Streak", "Cancel")!);
    expect(toasts.last()).toEqual(["Challenge cancelled.", "success"]);
    expect(button("5-Day Workout Streak", "Start")!.className).toContain("bg-teal");
    expect(within(card("5-Day Workout Streak")).queryByText(/Started on/)).toBeNull();
  });

  it("names the missed day of a failed run and starts it again from today", async () => {
    await open({ challenges: { workout_5_days: running(ago(3)) }, workoutLog: { [ago(3)]: workout(1), [ago(1)]: workout(2) } });
    expect(within(card("5-Day Workout Streak")).getByText(`Missed day 2 (${shortDay(ago(2))}).`)).toBeTruthy();
    expect(bar("5-Day Workout Streak").getAttribute("aria-valuenow")).toBe("1");
    expect(button("5-Day Workout Streak", "Cancel")).not.toBeNull();

    fireEvent.click(button("5-Day Workout Streak", "Start Again")!);
    expect(toasts.last()).toEqual(["Challenge started!", "success"]);
    expect(rootRecord("challenges").get().workout_5_days).toEqual(running(TODAY));
    expect(within(card("5-Day Workout Streak")).queryByText(/Missed/)).toBeNull();
    expect(bar("5-Day Workout Streak").getAttribute("aria-valuetext")).toBe("Day 0 of 5");
  });

  it.each([
    ["Monthly Budget Master", "budget_master_1_month", { lunch: { cost: 120 } }, `Over your monthly budget on day 1 (${shortDay(ago(1))}).`],
    ["7-Day No Sugar Challenge", "no_sugar_7", { lunch: { sugar: 45 } }, `Over your sugar goal on day 1 (${shortDay(ago(1))}).`],
  ])("says when %s went over its limit", async (name, id, { lunch }, message) => {
    const meals = [{ id: 1, name: "Feast", calories: 900, protein: 0, carbs: 0, fat: 0, mealType: "Lunch", ...lunch }];
    await open({ challenges: { [id]: running(ago(1)) }, logData: { [ago(1)]: { meals, water: 0, lastWaterLogTime: null } }, budgetSettings: { weekly: 50, monthly: 100 } });
    expect(within(card(name)).getByText(message)).toBeTruthy();
    expect(button(name, "Start Again")).not.toBeNull();
  });

  it("shows what the budget run has spent so far against the monthly budget", async () => {
    const meals = [{ id: 1, name: "Groceries", calories: 900, protein: 0, carbs: 0, fat: 0, mealType: "Lunch", cost: 42.5 }];
    await open({ challenges: { budget_master_1_month: running(ago(2)) }, logData: { [ago(1)]: { meals, water: 0, lastWaterLogTime: null } }, budgetSettings: { weekly: 50, monthly: 300 } });
    expect(within(card("Monthly Budget Master")).getByText("€42.50 of €300.00 spent")).toBeTruthy();
    expect(bar("Monthly Budget Master").getAttribute("aria-valuetext")).toBe("Day 2 of 30");
  });

  it("refuses the budget challenge without a monthly budget", async () => {
    await open({ budgetSettings: { weekly: 50, monthly: 0 } });
    fireEvent.click(button("Monthly Budget Master", "Start")!);
    expect(toasts.last()).toEqual(["Set a monthly budget above €0 first.", "error"]);
    expect(button("Monthly Budget Master", "Start")).not.toBeNull();
    expect(rootRecord("challenges").get()).toEqual({});
  });

  it("shows when a finished challenge was completed and lets it start again", async () => {
    const moments = ["2025-01-04T09:00:00.000Z", "2025-02-20T09:00:00.000Z"];
    await open({ challenges: { hydration_7_days: { startDate: "2025-02-14", progress: 7, isActive: false, completedAt: moments } } });
    expect(within(card("7-Day Hydration Goal")).getByText(`Completed on ${new Date(moments[1]).toLocaleDateString()} (2 times)`)).toBeTruthy();
    fireEvent.click(button("7-Day Hydration Goal", "Start")!);
    expect(rootRecord("challenges").get().hydration_7_days).toEqual({ startDate: TODAY, progress: 0, isActive: true, completedAt: moments });
    expect(within(card("7-Day Hydration Goal")).queryByText(/Completed on/)).toBeNull();
  });

  it("lets the mindful-eating run be checked in for today", async () => {
    await open({ challenges: { mindful_eating_3: running(ago(1), { checkIns: [ago(1)] }) } });
    expect(bar("3-Day Mindful Eating").getAttribute("aria-valuetext")).toBe("Day 1 of 3");
    fireEvent.click(button("3-Day Mindful Eating", "I took my time today")!);
    expect(toasts.last()).toEqual(["Checked in for today!", "success"]);
    expect(within(card("3-Day Mindful Eating")).getByText("Checked in for today")).toBeTruthy();
    expect(button("3-Day Mindful Eating", "I took my time today")).toBeNull();
    expect(bar("3-Day Mindful Eating").getAttribute("aria-valuetext")).toBe("Day 2 of 3");
  });
});
