import { describe, expect, it } from "vitest";
import { sidebarFooterEntries, sidebarListEntries } from "./sidebarEntries";

const withoutInsights = [
  "Dashboard", "Log Food", "Workout", "Timer", "AI Chat", "Activity", "Photos", "Challenges", "Friends", "Recipes",
  "Plans", "Shopping", "Groceries", "Planet Weight", "Budget", "Planner", "Calendar", "Fasting", "Reports",
];

describe("sidebar entries", () => {
  it("lists the destinations in order without Insights while AI learning is off", () => {
    expect(sidebarListEntries(false).map((entry) => entry.label)).toEqual(withoutInsights);
  });

  it("puts Insights after AI Chat while AI learning is on", () => {
    const labels = sidebarListEntries(true).map((entry) => entry.label);
    expect(labels).toEqual([...withoutInsights.slice(0, 5), "Insights", ...withoutInsights.slice(5)]);
  });

  it("keeps Settings and Profile below the list", () => {
    expect(sidebarFooterEntries.map((entry) => entry.view)).toEqual(["settings", "profile"]);
  });
});
