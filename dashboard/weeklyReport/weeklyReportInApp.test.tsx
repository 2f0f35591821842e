// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { dismissToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { App } from "../../ui/app/App";
import { closeWeeklyReport } from "./weeklyReportWindow";

const SUNDAY = new Date(2024, 5, 16, 10, 0);
const meal = { id: 1, name: "Pasta", calories: 2100, protein: 0, carbs: 0, fat: 0, mealType: "Dinner" };
const RECORDS = {
  profile: { name: "Ann", age: 34, hasCompletedOnboarding: true },
  appPreferences: { startPage: "dashboard", isClockVisible: false },
  logData: { "2024-06-05": { meals: [meal], water: 0, lastWaterLogTime: null } },
  workoutLog: { "2024-06-05": [{ id: 1, name: "Run", duration: 30, caloriesBurned: 300 }] },
};
const report = () => screen.queryByRole("dialog", { name: /^Weekly Report: / });

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(SUNDAY);
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  act(() => closeWeeklyReport());
  dismissToast();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

it("opens over the main layout once the splash is over, and Got it! hides it", async () => {
  await bindRecordsWith(RECORDS);
  render(<App />);
  await act(() => vi.advanceTimersByTimeAsync(1_400));
  expect(report()).toBeNull();

  await act(() => vi.advanceTimersByTimeAsync(100));
  // The frame that ends the splash (a fake frame comes within two); the checks follow it.
  await act(() => vi.advanceTimersByTimeAsync(40));
  expect(screen.getByRole("navigation", { name: "Main" })).toBeTruthy();
  expect(report()?.textContent).toContain("2100");
  fireEvent.click(screen.getByRole("button", { name: "Got it!" }));
  expect(report()).toBeNull();
  expect(rootRecord("weeklyReport").get()).toEqual({ lastShown: "2024-06-10" });
});

it("is checked behind the lock screen and shown once the app is unlocked", async () => {
  await bindRecordsWith({ ...RECORDS, passwordLock: { enabled: true, hash: await passwordDigest("open sesame") } });
  render(<App />);
  await act(() => vi.advanceTimersByTimeAsync(1_500));
  // The frame that ends the splash (a fake frame comes within two); the checks follow it.
  await act(() => vi.advanceTimersByTimeAsync(40));
  expect(screen.getByRole("heading", { name: "Application Locked" })).toBeTruthy();
  expect(rootRecord("weeklyReport").get()).toEqual({ lastShown: "2024-06-10" });
  expect(report()).toBeNull();

  fireEvent.change(screen.getByPlaceholderText("Password"), { target: { value: "open sesame" } });
  fireEvent.submit(screen.getByPlaceholderText("Password").closest("form")!);
  await act(async () => {
    await vi.waitFor(() => expect(report()).not.toBeNull(), { timeout: 3_000, interval: 20 });
  });
  expect(report()?.textContent).toContain("2100");
});
