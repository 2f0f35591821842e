import { Circle } from "lucide-react";
import { describe, expect, it } from "vitest";
import type { NavigationItem } from "../navigation/navigationItems";
import { contextMenuEntries, type ContextMenuEntry } from "./contextMenuEntries";

const toView = (key: string, label: string): NavigationItem => ({ key, label, icon: Circle, view: key });

const items: NavigationItem[] = [
  toView("dashboard", "Dashboard"),
  toView("log", "Log Food"),
  toView("workout", "Workout"),
  { key: "timer", label: "Timer", icon: Circle, action: "openStopwatch" },
  toView("ai_chat", "AI Chat"),
  toView("ai_insights", "Insights"),
  toView("recipes", "Recipes"),
  toView("planner", "Planner"),
  toView("fasting", "Fasting"),
  toView("reports", "Reports"),
  toView("settings", "Settings"),
  toView("profile", "Profile"),
];

// "—" stands for a separator.
const labels = (entries: ContextMenuEntry[]) => entries.map((entry) => (entry.kind === "item" ? entry.label : "—"));

describe("contextMenuEntries", () => {
  it.each([
    ["the default actions", ["log", "workout", "planner", "recipes"], ["Dashboard", "—", "Log Food", "Workout", "Planner", "Recipes", "—", "Settings", "Profile"]],
    ["timer, which is an action and not a view", ["timer", "log"], ["Dashboard", "—", "Log Food", "—", "Settings", "Profile"]],
    ["unknown keys", ["calendar", "nope", "fasting"], ["Dashboard", "—", "Fasting", "—", "Settings", "Profile"]],
    ["no actions", [], ["Dashboard", "—", "—", "Settings", "Profile"]],
    ["a missing field (default actions)", undefined, ["Dashboard", "—", "Log Food", "Workout", "Planner", "Recipes", "—", "Settings", "Profile"]],
    ["the chosen order", ["reports", "ai_insights"], ["Dashboard", "—", "Reports", "Insights", "—", "Settings", "Profile"]],
  ])("with %s", (_case, actions, expected) => {
    expect(labels(contextMenuEntries(items, actions))).toEqual(expected);
  });

  it("leads every item to its view", () => {
    const entries = contextMenuEntries(items, ["ai_chat"]).filter((entry) => entry.kind === "item");
    expect(entries.map((entry) => entry.view)).toEqual(["dashboard", "ai_chat", "settings", "profile"]);
  });

  it("refuses navigation items without one of its fixed entries", () => {
    const withoutProfile = items.filter((item) => item.key !== "profile");
    expect(() => contextMenuEntries(withoutProfile, [])).toThrow('"profile"');
  });
});
