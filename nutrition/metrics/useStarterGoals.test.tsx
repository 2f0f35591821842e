// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, expect, it } from "vitest";
import { bindRecordsWith } from "../../core/testing/records";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { useStarterGoals } from "./useStarterGoals";

afterEach(() => {
  cleanup();
  setPlatformForTests(null);
});

const calories = () => rootRecord("goals").get().calories;

it("matches the default calorie goal to the profile at start and follows its changes", async () => {
  await bindRecordsWith();
  renderHook(() => useStarterGoals());
  expect(calories()).toBe(2708);
  // The goal now differs from 2500, so the rule is done for good.
  act(() => rootRecord("profile").set((p) => ({ ...p, weight: 90 })));
  expect(calories()).toBe(2708);
});

it("re-runs when a target field changes while the goal is still the default", async () => {
  await bindRecordsWith({ profile: { name: "User", age: 30, weight: 0, height: 180, gender: "male", activityLevel: "1.55" } });
  renderHook(() => useStarterGoals());
  expect(calories()).toBe(2500);
  act(() => rootRecord("profile").set((p) => ({ ...p, weight: 75, bodyFat: 15 })));
  expect(calories()).toBe(2708);
});

it("leaves a named user's goal alone", async () => {
  await bindRecordsWith({ profile: { name: "Ada", age: 30, weight: 75, height: 180, gender: "male", activityLevel: "1.55" } });
  renderHook(() => useStarterGoals());
  expect(calories()).toBe(2500);
});
