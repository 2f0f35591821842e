import { afterEach, describe, expect, it } from "vitest";
import { bindRecordsWith, writesOf } from "../core/testing/records";
import type { Outcome } from "../core/notifications/outcome";
import { setPlatformForTests } from "../core/platform";
import { rootRecord } from "../core/store/rootRecords";
import { saveAppearance, setLocationEnabled, toggleQuickAccessApp } from "./preferencesOperations";

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => setPlatformForTests(null));

describe("appPreferences operations", () => {
  it.each<[string, Record<string, unknown>, () => Outcome | void, Record<string, unknown>, Outcome | undefined]>([
    [
      "the appearance draft replaces the stored preferences",
      { unitSystem: "metric", isLocationEnabled: false },
      () => saveAppearance({ unitSystem: "imperial", bubbleSpeed: 90 }),
      { unitSystem: "imperial", bubbleSpeed: 90 },
      { type: "success", message: "Appearance settings saved!" },
    ],
    [
      "the location switch keeps every other preference",
      { unitSystem: "imperial", startPage: "log" },
      () => setLocationEnabled(false),
      { unitSystem: "imperial", startPage: "log", isLocationEnabled: false },
      { type: "success", message: "Privacy settings saved!" },
    ],
    [
      "a quick-access app is appended to a missing list's defaults",
      { unitSystem: "metric" },
      () => toggleQuickAccessApp("profile"),
      {
        unitSystem: "metric",
        quickAccessApps: ["log", "workout", "timer", "planner", "fasting", "reports", "recipes", "shopping", "profile"],
      },
      undefined,
    ],
    [
      "a chosen quick-access app is removed",
      { quickAccessApps: ["log", "timer"] },
      () => toggleQuickAccessApp("log"),
      { quickAccessApps: ["timer"] },
      undefined,
    ],
  ])("%s", async (_case, stored, run, expected, outcome) => {
    const fake = await bindRecordsWith({ appPreferences: stored });
    expect(run()).toEqual(outcome);
    expect(rootRecord("appPreferences").get()).toEqual(expected);
    await settle();
    expect(writesOf(fake, "appPreferences")).toBe(1);
  });
});
