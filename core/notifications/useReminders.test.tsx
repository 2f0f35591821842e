// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { stored } from "../shell/testSupport";
import { loadStore } from "../store/kvStore";
import { bindRootRecords, rootRecord } from "../store/rootRecords";
import { memoryPlatform } from "../testing/memoryPlatform";
import { useReminders } from "./useReminders";
import { defaultRecord } from "../records/schema";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

// Notifications shown, with the local clock time at which each came.
let shown: Array<{ title: string; body: string; at: string }>;

async function startAt(localTime: string, reminders: Record<string, unknown>) {
  vi.setSystemTime(new Date(`2024-06-15T${localTime}`));
  const fake = memoryPlatform({
    appSettings: stored({ reminders: { ...defaultRecord("appSettings").reminders, ...reminders } }),
  });
  shown = [];
  fake.platform.notify = async (title, body) => {
    const now = new Date();
    shown.push({ title, body, at: now.toTimeString().slice(0, 8) });
  };
  setPlatformForTests(fake.platform);
  await loadStore(fake.platform.store);
  bindRootRecords();
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("useReminders", () => {
  const noWater = { water: { enabled: false, time: "10:00", interval: 3 } };

  it("gives a custom reminder in the check that falls in its minute, and lists it", async () => {
    await startAt("09:14:30", { ...noWater, custom: [{ id: 1, text: "Stretch", time: "09:15", enabled: true }] });
    renderHook(() => useReminders(true));
    advance(2 * MINUTE);
    expect(shown).toEqual([{ title: "Fenruda Reminder", body: "Stretch", at: "09:15:30" }]);
    expect(console.log).toHaveBeenCalledWith("Desktop Notification (mocked):", { title: "Fenruda Reminder", body: "Stretch" });
    expect(rootRecord("notifications").get()[0]).toMatchObject({ message: "Stretch", type: "reminder", isRead: false });
  });

  it("runs no check before the shell is ready", async () => {
    await startAt("07:29:10", { ...noWater, weighIn: { enabled: true, time: "07:30" } });
    const hook = renderHook(({ ready }) => useReminders(ready), { initialProps: { ready: false } });
    advance(2 * MINUTE);
    expect(shown).toEqual([]);
    vi.setSystemTime(new Date("2024-06-15T07:29:10"));
    hook.rerender({ ready: true });
    advance(MINUTE);
    expect(shown.map((s) => [s.body, s.at])).toEqual([["It's time for your daily weigh-in!", "07:30:10"]]);
  });

  it("starts the timers afresh when the settings change, without catching up", async () => {
    await startAt("12:59:30", { ...noWater, lunch: { enabled: true, time: "13:00" } });
    renderHook(() => useReminders(true));
    advance(40_000); // 13:00:10: the settings change just before the check due at 13:00:30
    act(() => rootRecord("appSettings").set((s) => ({ ...s, reminders: { ...s.reminders, dinner: { enabled: true, time: "13:01" } } })));
    advance(2 * MINUTE);
    // Checks now fall at 13:01:10 and 13:02:10: the 13:00 minute is passed over.
    expect(shown.map((s) => [s.body, s.at])).toEqual([["Time to log your dinner!", "13:01:10"]]);
  });

  it("water, every 2 h with none logged: first within 5 min after 08:00, the next not before 2 h later", async () => {
    await startAt("07:58:00", { water: { enabled: true, time: "10:00", interval: 2 } });
    renderHook(() => useReminders(true));
    advance(5 * HOUR);
    expect(shown.map((s) => s.at)).toEqual(["08:03:00", "10:08:00", "12:13:00"]);
    expect(shown[0]).toMatchObject({ title: "Stay Hydrated!", body: "Don't forget to drink some water." });
  });

  it("water: nothing at night, and logged water postpones it", async () => {
    await startAt("22:50:00", { water: { enabled: true, time: "10:00", interval: 2 } });
    renderHook(() => useReminders(true));
    advance(9 * HOUR); // checks from 22:55 to 07:50
    expect(shown.map((s) => s.at)).toEqual(["22:55:00"]);

    act(() => rootRecord("logData").set({ "2024-06-16": { lastWaterLogTime: new Date("2024-06-16T07:00:00").toISOString() } }));
    advance(3 * HOUR); // restarted at 07:50: checks 07:55 … 10:50
    expect(shown.map((s) => s.at)).toEqual(["22:55:00", "09:05:00"]);
  });
});
