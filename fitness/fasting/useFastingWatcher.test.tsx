// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { startPresetFast } from "./fastingOperations";
import { useFastingWatcher } from "./useFastingWatcher";

const START = new Date("2024-05-02T23:59:50.000Z");
const HOUR = 3_600_000;
const DONE = { title: "Fasting Complete!", body: "Great job! You have completed your fast." };

let toasts: ToastWatch;
let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

// A fast that ends `inMs` after START (before it when negative).
function fastEnding(inMs: number, count?: number) {
  const end = START.getTime() + inMs;
  return {
    active: true,
    plan: "16:8",
    startTime: new Date(end - 16 * HOUR).toISOString(),
    endTime: new Date(end).toISOString(),
    ...(count === undefined ? {} : { completedFastsCount: count }),
  };
}

async function start(fastingData: unknown) {
  fake = await bindRecordsWith({ fastingData });
  toasts = watchToasts();
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const fasting = () => rootRecord("fastingData").get();
const reminderEntries = () => rootRecord("notifications").get().filter((entry) => entry.type === "reminder");

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  toasts?.stop();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the fasting watcher", () => {
  it("ends the fast within a second of its end, across midnight, and announces it once", async () => {
    await start(fastEnding(3_000, 4));
    renderHook(() => useFastingWatcher());
    advance(2_000);
    expect(fasting().active).toBe(true);
    expect(fake.state.notifications).toEqual([]);

    advance(1_000);
    expect(fasting()).toEqual({ active: false, plan: null, startTime: null, endTime: null, completedFastsCount: 5 });
    expect(toasts.shown).toEqual([["Fasting complete! Well done.", "success"]]);
    expect(fake.state.notifications).toEqual([DONE]);
    expect(reminderEntries().map((entry) => entry.message)).toEqual([DONE.body]);

    advance(30_000);
    expect(fasting().completedFastsCount).toBe(5);
    expect(toasts.shown).toHaveLength(1);
    expect(fake.state.notifications).toHaveLength(1);
  });

  it("completes a fast that ended while the app was closed as it starts, and counts it once", async () => {
    await start(fastEnding(-6 * HOUR));
    renderHook(() => useFastingWatcher());
    expect(fasting()).toMatchObject({ active: false, completedFastsCount: 1 });
    expect(fake.state.notifications).toEqual([DONE]);
    advance(10_000);
    expect(fasting().completedFastsCount).toBe(1);
    expect(fake.state.notifications).toHaveLength(1);
  });

  it("reads the fast when it checks, so two watchers never count one fast twice", async () => {
    await start(fastEnding(1_500));
    renderHook(() => useFastingWatcher());
    renderHook(() => useFastingWatcher());
    advance(5_000);
    expect(fasting().completedFastsCount).toBe(1);
    expect(fake.state.notifications).toEqual([DONE]);
  });

  it("watches a fast started later, and counts each fast that runs out", async () => {
    await start({ active: false, plan: null, startTime: null, endTime: null });
    renderHook(() => useFastingWatcher());
    act(() => void startPresetFast(4));
    advance(20 * HOUR);
    expect(fasting().completedFastsCount).toBe(1);
    // Started again in the same instant the first one ended.
    act(() => void startPresetFast(8));
    advance(16 * HOUR + 1_000);
    expect(fasting().completedFastsCount).toBe(2);
    expect(fake.state.notifications).toEqual([DONE, DONE]);
  });

  it.each([
    ["no fast", { active: false, plan: null, startTime: null, endTime: "2024-05-01T00:00:00.000Z" }],
    ["a fast whose end cannot be read", { ...fastEnding(0), endTime: "at noon" }],
  ])("leaves %s alone", async (_, fastingData) => {
    await start(fastingData);
    renderHook(() => useFastingWatcher());
    advance(60_000);
    expect(fasting()).toEqual(fastingData);
    expect(toasts.shown).toEqual([]);
    expect(fake.state.notifications).toEqual([]);
  });
});
