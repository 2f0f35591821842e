// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import type { MealEntry } from "../../core/records/foodLog";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { bindRecordsWith, bindStoredRecords, writesOf } from "../../core/testing/records";
import { useWeeklyReportCheck } from "./useWeeklyReportCheck";
import { closeWeeklyReport, weeklyReportWindow } from "./weeklyReportWindow";

// Sunday 16 June 2024; the summarised week runs from Monday the 3rd to Sunday the 9th.
const SUNDAY = new Date(2024, 5, 16, 10, 0);
const THIS_MONDAY = "2024-06-10";

const meal = (id: number, calories: number): MealEntry => ({ id, name: "Meal", calories, protein: 0, carbs: 0, fat: 0, mealType: "Dinner" });
const day = (...calories: number[]) => ({ meals: calories.map((kcal, index) => meal(index + 1, kcal)), water: 0, lastWaterLogTime: null });
const run = (id: number) => ({ id, name: "Run", duration: 30, caloriesBurned: 300 });

// Meals on three days totalling 6000 kcal and two workouts.
const LAST_WEEK = {
  logData: { "2024-06-03": day(1500, 500), "2024-06-05": day(2500), "2024-06-09": day(1500) },
  workoutLog: { "2024-06-04": [run(1)], "2024-06-09": [run(2)] },
};
const REPORT = { avgCalories: 2000, totalWorkouts: 2, weekOf: "2024-06-03" };

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

const check = (isReady = true) =>
  renderHook((shell: { isReady: boolean }) => useWeeklyReportCheck(shell), { initialProps: { isReady } });
const shown = () => weeklyReportWindow.get();
const marker = () => rootRecord("weeklyReport").get().lastShown;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(SUNDAY);
});
afterEach(() => {
  cleanup();
  act(() => closeWeeklyReport());
  vi.useRealTimers();
  setPlatformForTests(null);
});

describe("the weekly report check", () => {
  it("waits for the shell to be ready, then opens the report and marks this week once", async () => {
    fake = await bindRecordsWith(LAST_WEEK);
    const hook = check(false);
    expect(shown()).toEqual({ report: null, isOpen: false });
    expect(marker()).toBeNull();

    hook.rerender({ isReady: true });
    expect(shown()).toEqual({ report: REPORT, isOpen: true });
    expect(marker()).toBe(THIS_MONDAY);
    flushPendingWrites();
    expect(writesOf(fake, "weeklyReport")).toBe(1);

    // Closing hides it; the data stays, and later changes this week bring nothing back.
    act(() => closeWeeklyReport());
    act(() => rootRecord("logData").set((log) => ({ ...log, "2024-06-06": day(3000) })));
    act(() => vi.advanceTimersByTime(0));
    expect(shown()).toEqual({ report: REPORT, isOpen: false });
  });

  it("shows nothing when the program is opened again the same Sunday", async () => {
    fake = await bindRecordsWith(LAST_WEEK);
    check().unmount();
    flushPendingWrites();
    act(() => closeWeeklyReport());

    const afterRestart = await bindStoredRecords(Object.fromEntries(fake.entries));
    vi.setSystemTime(new Date(2024, 5, 16, 21, 0));
    check();
    act(() => vi.advanceTimersByTime(0));
    expect(shown().isOpen).toBe(false);
    expect(writesOf(afterRestart, "weeklyReport")).toBe(0);
  });

  it("after a week without meals shows nothing and keeps the marker, until a meal is logged for a day of that week", async () => {
    fake = await bindRecordsWith({
      weeklyReport: { lastShown: "2024-06-03" },
      logData: { "2024-06-04": { meals: [], water: 4, lastWaterLogTime: null }, [THIS_MONDAY]: day(2200) },
      workoutLog: { "2024-06-07": [run(1)] },
    });
    check();
    act(() => vi.advanceTimersByTime(0));
    expect(shown().isOpen).toBe(false);
    expect(marker()).toBe("2024-06-03");

    // Logged from the date navigator, on a day of the summarised week.
    act(() => rootRecord("logData").set((log) => ({ ...log, "2024-06-08": day(1750) })));
    expect(shown().isOpen).toBe(false);
    act(() => vi.advanceTimersByTime(0));
    expect(shown()).toEqual({ report: { avgCalories: 1750, totalWorkouts: 1, weekOf: "2024-06-03" }, isOpen: true });
    expect(marker()).toBe(THIS_MONDAY);
  });

  it("opens at midnight when the program was left open from Saturday", async () => {
    vi.setSystemTime(new Date(2024, 5, 15, 23, 58));
    fake = await bindRecordsWith(LAST_WEEK);
    check();
    expect(shown().isOpen).toBe(false);
    act(() => vi.advanceTimersByTime(119_000));
    expect(shown().isOpen).toBe(false);
    act(() => vi.advanceTimersByTime(1_000));
    expect(shown()).toEqual({ report: REPORT, isOpen: true });
  });

  it.each([
    ["the window gets the focus back", () => window.dispatchEvent(new Event("focus"))],
    ["the page becomes visible again", () => document.dispatchEvent(new Event("visibilitychange"))],
  ])("checks when %s, as timers stand still while the machine sleeps", async (_case, comeBack) => {
    vi.setSystemTime(new Date(2024, 5, 15, 22, 0));
    fake = await bindRecordsWith(LAST_WEEK);
    check();
    // The clock moves on to Sunday without the midnight timer having fired.
    vi.setSystemTime(SUNDAY);
    act(comeBack);
    act(() => vi.advanceTimersByTime(0));
    expect(shown()).toEqual({ report: REPORT, isOpen: true });
  });

  it("stops checking once the shell is gone", async () => {
    vi.setSystemTime(new Date(2024, 5, 15, 23, 58));
    fake = await bindRecordsWith(LAST_WEEK);
    check().unmount();
    act(() => vi.advanceTimersByTime(3 * 60_000));
    act(() => window.dispatchEvent(new Event("focus")));
    act(() => vi.advanceTimersByTime(0));
    expect(shown().isOpen).toBe(false);
    expect(marker()).toBeNull();
  });
});
