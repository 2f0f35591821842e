import { Circle } from "lucide-react";
import { describe, expect, it } from "vitest";
import type { NavigationItem } from "../navigation/navigationItems";
import { isViewRestricted, restrictedLabel, withoutExpiredUnlocks } from "./viewAccess";

const NOW = 1_000_000;
const on = { enabled: true, passwordHash: "x", restrictedApps: ["log", "settings"] };

describe("isViewRestricted", () => {
  it.each([
    ["restricted and never unlocked", on, "log", {}, true],
    ["restricted settings", on, "settings", {}, true],
    ["not in the list", on, "workout", {}, false],
    ["controls switched off", { ...on, enabled: false }, "log", {}, false],
    ["no controls record", undefined, "log", {}, false],
    ["restrictedApps missing", { enabled: true }, "log", {}, false],
    ["unlocked until later", on, "log", { log: NOW + 1 }, false],
    ["unlock ending right now", on, "log", { log: NOW }, true],
    ["unlock ended", on, "log", { log: NOW - 1 }, true],
    ["another view unlocked", on, "log", { settings: NOW + 60_000 }, true],
  ])("%s", (_case, controls, key, unlocks, expected) => {
    expect(isViewRestricted(controls, key, unlocks, NOW)).toBe(expected);
  });
});

describe("restrictedLabel", () => {
  const items: NavigationItem[] = [
    { key: "log", label: "Log Food", icon: Circle, view: "log" },
    { key: "planet_weight", label: "Planet Weight", icon: Circle, view: "planet_weight" },
  ];

  it.each([
    ["log", "Log Food"],
    ["planet_weight", "Planet Weight"],
    ["calendar", "calendar"],
  ])("%s → %s", (key, label) => {
    expect(restrictedLabel(items, key)).toBe(label);
  });
});

describe("withoutExpiredUnlocks", () => {
  it("drops ended unlocks and keeps running ones", () => {
    expect(withoutExpiredUnlocks({ log: NOW - 1, timer: NOW, workout: NOW + 1 }, NOW)).toEqual({ workout: NOW + 1 });
  });

  it("returns the same object when nothing ended", () => {
    const unlocks = { log: NOW + 5 };
    expect(withoutExpiredUnlocks(unlocks, NOW)).toBe(unlocks);
  });
});
