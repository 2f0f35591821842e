import { describe, expect, it } from "vitest";
import { navigationKeys } from "../../core/navigation/navigationItems";
import { appCatalogue } from "../../ui/app/appCatalogue";
import {
  contextMenuActionsOf,
  itemsForKeys,
  quickAccessAppsOf,
  taskbarActionsOf,
  taskbarVisibleCount,
  toggleKey,
} from "./quickAccessLists";

const five = ["log", "workout", "timer", "planner", "recipes"];

describe("taskbarVisibleCount", () => {
  it.each([
    [600, five, 5],
    [300, five, 2],
    [271, five, 1],
    [216, five, 1],
    [215, five, 0],
    [100, five, 0],
    [1600, ["log", "workout", "timer"], 3],
    [1600, [...navigationKeys], 5],
    [1600, [], 0],
    [300, undefined, 3],
    [1600, undefined, 3],
  ])("a %i px window with %j shows %i", (width, actions, expected) => {
    expect(taskbarVisibleCount(width, actions)).toBe(expected);
  });
});

describe("toggleKey", () => {
  it("removes a chosen key and keeps the order of the rest", () => {
    expect(toggleKey(["a", "b", "c"], "b", 5)).toEqual({ list: ["a", "c"], refused: false });
  });

  it("appends an unchosen key at the end", () => {
    expect(toggleKey(["b", "a"], "c", 5)).toEqual({ list: ["b", "a", "c"], refused: false });
  });

  it("refuses a sixth key and leaves the list as it was", () => {
    const result = toggleKey(five, "fasting", 5);
    expect(result).toEqual({ list: five, refused: true });
  });

  it("still removes from a full list", () => {
    expect(toggleKey(five, "log", 5).list).toEqual(["workout", "timer", "planner", "recipes"]);
  });

  it("has no limit when none is given", () => {
    expect(toggleKey([...navigationKeys].slice(0, 20), "profile").list).toHaveLength(21);
  });
});

describe("lists of the preferences", () => {
  it("fall back to their defaults when the field is missing", () => {
    expect(taskbarActionsOf({})).toEqual(["log", "workout", "timer"]);
    expect(contextMenuActionsOf(undefined)).toEqual(["log", "workout", "planner", "recipes"]);
    expect(quickAccessAppsOf({})).toEqual(["log", "workout", "timer", "planner", "fasting", "reports", "recipes", "shopping"]);
  });

  it("keep a stored empty list empty", () => {
    expect(taskbarActionsOf({ taskbarActions: [] })).toEqual([]);
  });

  it("turn keys into navigation items, skipping unknown ones", () => {
    expect(itemsForKeys(appCatalogue.navigationItems, ["timer", "gone", "profile"]).map((item) => item.label)).toEqual(["Timer", "Profile"]);
  });
});
