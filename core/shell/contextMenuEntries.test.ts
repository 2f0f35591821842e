import { describe, expect, it } from "vitest";
import { contextMenuEntries, type ContextMenuEntry } from "./contextMenuEntries";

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
    expect(labels(contextMenuEntries(actions))).toEqual(expected);
  });

  it("leads every item to its view", () => {
    const items = contextMenuEntries(["ai_chat"]).filter((entry) => entry.kind === "item");
    expect(items.map((entry) => entry.view)).toEqual(["dashboard", "ai_chat", "settings", "profile"]);
  });
});
