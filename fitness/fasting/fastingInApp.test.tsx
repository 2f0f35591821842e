// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { App } from "../../ui/app/App";

const START = new Date("2024-05-02T11:59:55.000Z");
const HOUR = 3_600_000;
const DONE_TOAST = "Fasting complete! Well done.";
const DONE = { title: "Fasting Complete!", body: "Great job! You have completed your fast." };

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;

// The app as it starts with a 16 h fast ending `inMs` after START.
async function startApp(inMs: number, records: Record<string, unknown> = {}) {
  const end = START.getTime() + inMs;
  fake = await bindRecordsWith({
    profile: { name: "Ann", age: 34, hasCompletedOnboarding: true },
    // No ticking clock: seconds of fake time then pass without redraws of the top bar.
    appPreferences: { startPage: "dashboard", isClockVisible: false },
    fastingData: {
      active: true,
      plan: "16:8",
      startTime: new Date(end - 16 * HOUR).toISOString(),
      endTime: new Date(end).toISOString(),
      completedFastsCount: 1,
    },
    ...records,
  });
  render(<App />);
}

const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));
const toastShown = () => screen.getByRole("status", { hidden: true }).textContent ?? "";
const notificationMessages = () => rootRecord("notifications").get().map((entry) => [entry.message, entry.type]);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
  vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("the running app", () => {
  it("ends a fast while another view is shown: toast, desktop notification, count, start card", async () => {
    await startApp(5_000);
    advance(1_500);
    expect(screen.getByRole("region", { name: "Dashboard" })).toBeTruthy();
    advance(3_000);
    expect(rootRecord("fastingData").get().active).toBe(true);

    advance(1_000);
    expect(toastShown()).toContain(DONE_TOAST);
    expect(fake.state.notifications).toEqual([DONE]);
    expect(notificationMessages()).toEqual(expect.arrayContaining([[DONE_TOAST, "success"], [DONE.body, "reminder"]]));
    expect(rootRecord("fastingData").get()).toMatchObject({ active: false, completedFastsCount: 2 });

    fireEvent.click(within(screen.getByRole("navigation", { name: "Main" })).getByRole("button", { name: "Fasting" }));
    expect(within(screen.getByRole("region", { name: "Fasting" })).getByRole("heading", { name: "Start a New Fast" })).toBeTruthy();
  });

  it("completes, behind the lock screen, a fast that ended while the app was closed, once", async () => {
    await startApp(-3 * HOUR, { passwordLock: { enabled: true, hash: "MTIz" } });
    advance(1_000);
    expect(screen.getByRole("heading", { name: "Application Locked" })).toBeTruthy();
    expect(rootRecord("fastingData").get()).toMatchObject({ active: false, completedFastsCount: 2 });
    expect(fake.state.notifications).toEqual([DONE]);
    expect(toastShown()).toContain(DONE_TOAST);
    advance(10_000);
    expect(rootRecord("fastingData").get().completedFastsCount).toBe(2);
    expect(fake.state.notifications).toHaveLength(1);
  });
});
