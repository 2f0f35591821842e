// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { App } from "../../ui/app/App";

const START = new Date("2024-05-02T09:30:00.000Z");

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
  vi.spyOn(console, "log").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

it("checks the badges once the splash is over, behind the lock screen too", async () => {
  await bindRecordsWith({
    profile: { name: "Ann", age: 34, hasCompletedOnboarding: true },
    appPreferences: { startPage: "dashboard", isClockVisible: false },
    passwordLock: { enabled: true, hash: "MTIz" },
    progressPhotos: [{ id: 1, date: "2024-05-01", url: "picture:abc" }],
  });
  render(<App />);
  await act(() => vi.advanceTimersByTimeAsync(1_400));
  expect(rootRecord("achievements").get()).toEqual([]);

  await act(() => vi.advanceTimersByTimeAsync(100));
  // The frame that ends the splash (a fake frame comes within two); the checks follow it.
  await act(() => vi.advanceTimersByTimeAsync(40));
  expect(screen.getByRole("heading", { name: "Application Locked" })).toBeTruthy();
  const [badge, ...others] = rootRecord("achievements").get();
  expect(others).toEqual([]);
  expect(badge.id).toBe("add_photo_1");
  expect(Date.parse(badge.date) - START.getTime()).toBeGreaterThanOrEqual(1_500);
  expect(Date.parse(badge.date) - START.getTime()).toBeLessThanOrEqual(1_540);
  expect(screen.getByRole("status", { hidden: true }).textContent).toContain("Achievement Unlocked: Picture of Progress!");
});
