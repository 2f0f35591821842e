// @vitest-environment jsdom
import { StrictMode } from "react";
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { setPlatformForTests } from "../../core/platform";
import type { LogData } from "../../core/records/foodLog";
import { dayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { useChallengeWatcher } from "./useChallengeWatcher";

// Local time, late in the evening.
const NOW = new Date(2025, 2, 10, 21, 0, 0);
const TODAY = dayKey(NOW);
const ago = (n: number) => shiftDayKey(TODAY, -n);
const WORKOUT_DONE = "Challenge completed: 5-Day Workout Streak!";

let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

const workout = (id: number) => [{ id, name: "Run", duration: 30, caloriesBurned: 300 }];
const workoutsOn = (...days: string[]) => Object.fromEntries(days.map((day, i) => [day, workout(i + 1)]));
const running = (startDate: string) => ({ startDate, progress: 0, isActive: true });
const challenge = (id: string) => rootRecord("challenges").get()[id];
const entriesWith = (message: string) => rootRecord("notifications").get().filter((entry) => entry.message === message);

async function start(records: Record<string, unknown>, strict = false) {
  fake = await bindRecordsWith(records);
  toasts = watchToasts();
  renderHook(() => useChallengeWatcher(), strict ? { wrapper: StrictMode } : undefined);
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  toasts?.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the challenge watcher", () => {
  it("completes a run already met as it starts, once, even with every effect run twice", async () => {
    await start({ challenges: { workout_5_days: running(ago(4)) }, workoutLog: workoutsOn(ago(4), ago(3), ago(2), ago(1), TODAY) }, true);
    expect(challenge("workout_5_days")).toEqual({ startDate: ago(4), progress: 5, isActive: false, completedAt: [NOW.toISOString()] });
    expect(toasts.shown).toEqual([[WORKOUT_DONE, "success"]]);
    expect(fake.state.notifications).toEqual([{ title: "Challenge Complete!", body: WORKOUT_DONE }]);
    expect(entriesWith(WORKOUT_DONE)).toMatchObject([{ type: "success", isRead: false }]);

    await act(() => vi.advanceTimersByTimeAsync(120_000));
    expect(challenge("workout_5_days").completedAt).toHaveLength(1);
    expect(toasts.shown).toHaveLength(1);
  });

  it("completes it when the last workout is logged, and leaves a failed run running and unannounced", async () => {
    await start({
      challenges: { workout_5_days: running(ago(4)), hydration_7_days: running(ago(1)) },
      workoutLog: workoutsOn(ago(4), ago(3), ago(2), ago(1)),
    });
    expect(challenge("workout_5_days").isActive).toBe(true);
    expect(toasts.shown).toEqual([]);

    act(() => rootRecord("workoutLog").set((log) => ({ ...log, [TODAY]: workout(9) })));
    expect(challenge("workout_5_days")).toMatchObject({ isActive: false, progress: 5 });
    expect(toasts.shown).toEqual([[WORKOUT_DONE, "success"]]);
    // Yesterday had no water: that run can no longer be met, but only the view says so.
    expect(challenge("hydration_7_days")).toEqual(running(ago(1)));
  });

  it("completes a run met in a log that was replaced whole, as an import does", async () => {
    await start({ challenges: { log_everything_14: running(ago(13)) } });
    const day = { meals: ["Breakfast", "Lunch", "Dinner"].map((mealType, id) => ({ id, name: "Food", calories: 1, protein: 0, carbs: 0, fat: 0, mealType })), water: 0, lastWaterLogTime: null };
    const imported: LogData = Object.fromEntries(Array.from({ length: 14 }, (_, n) => [ago(n), day]));
    act(() => rootRecord("logData").set(imported));
    expect(challenge("log_everything_14")).toMatchObject({ isActive: false, progress: 14 });
    expect(toasts.shown).toEqual([["Challenge completed: 14-Day Perfect Log!", "success"]]);
  });

  it("completes a stay-within run shortly after its last day has ended", async () => {
    const low = { meals: [{ id: 1, name: "Tea", calories: 20, protein: 0, carbs: 4, fat: 0, mealType: "Breakfast", sugar: 4 }], water: 0, lastWaterLogTime: null };
    await start({ challenges: { no_sugar_7: running(ago(6)) }, logData: Object.fromEntries(Array.from({ length: 7 }, (_, n) => [ago(n), low])) });
    await act(() => vi.advanceTimersByTimeAsync(2 * 3_600_000));
    expect(challenge("no_sugar_7").isActive).toBe(true);

    // Past midnight, the next check of the day.
    await act(() => vi.advanceTimersByTimeAsync(2 * 3_600_000));
    expect(challenge("no_sugar_7")).toMatchObject({ isActive: false, progress: 7 });
    expect(toasts.shown).toEqual([["Challenge completed: 7-Day No Sugar Challenge!", "success"]]);
  });
});
