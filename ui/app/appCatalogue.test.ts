import { describe, expect, it } from "vitest";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { navigationKeys } from "../../core/navigation/navigationItems";
import { useStarterGoals } from "../../nutrition/metrics/useStarterGoals";
import { useFastingWatcher } from "../../fitness/fasting/useFastingWatcher";
import { useAchievementEvaluation } from "../../social/achievements/useAchievementEvaluation";
import { useChallengeWatcher } from "../../social/challenges/useChallengeWatcher";
import { useAutomaticBackups } from "../../settings/data/automatic/useAutomaticBackups";
import { useWeeklyReportCheck } from "../../dashboard/weeklyReport/useWeeklyReportCheck";
import { WeeklyReportWindow } from "../../dashboard/weeklyReport/WeeklyReportDialog";
import { appCatalogue } from "./appCatalogue";

const keysWhere = (flag: "isDated" | "coversWindow" | "hidesTitle") =>
  [...appCatalogue.views.values()].filter((view) => view[flag] === true).map((view) => view.key);

describe("the app's catalogue", () => {
  it("offers the navigation items in the order the stored preferences were made with", () => {
    expect(appCatalogue.navigationItems.map((item) => item.key)).toEqual([...navigationKeys]);
  });

  it("leads every navigation item but the timer to the view of its key", () => {
    for (const item of appCatalogue.navigationItems) {
      if (item.key === "timer") expect([item.view, item.action]).toEqual([undefined, "openStopwatch"]);
      else expect([item.view, appCatalogue.views.has(item.key)]).toEqual([item.key, true]);
    }
  });

  it("holds every view", () => {
    expect([...appCatalogue.views.keys()].sort()).toEqual([
      "activity", "ai_chat", "ai_insights", "budget", "calendar", "challenges", "dashboard", "detailed_profile_setup",
      "fasting", "friends", "groceries", "log", "photos", "planet_weight", "planner", "plans", "profile", "recipes",
      "reports", "settings", "shopping", "workout",
    ]);
  });

  it("lists the sidebar destinations in order, Insights only while its hook allows", () => {
    expect(appCatalogue.sidebarList.map((entry) => entry.label)).toEqual([
      "Dashboard", "Log Food", "Workout", "Timer", "AI Chat", "Insights", "Activity", "Photos", "Challenges", "Friends",
      "Recipes", "Plans", "Shopping", "Groceries", "Planet Weight", "Budget", "Planner", "Calendar", "Fasting", "Reports",
    ]);
    expect(appCatalogue.sidebarList.filter((entry) => entry.useIsShown).map((entry) => entry.key)).toEqual(["ai_insights"]);
  });

  it("keeps Settings and Profile below the list", () => {
    expect(appCatalogue.sidebarFooter.map((entry) => entry.view)).toEqual(["settings", "profile"]);
  });

  it.each([
    ["isDated", ["dashboard", "log", "workout"]],
    ["coversWindow", ["detailed_profile_setup"]],
    ["hidesTitle", ["dashboard"]],
  ] as const)("marks %s exactly %j", (flag, keys) => {
    expect(keysWhere(flag).sort()).toEqual([...keys].sort());
  });

  it("starts the AI key status before the shell, checks the weekly report, keeps the starter goals following the profile, watches the fast, checks the badges, follows the challenges and keeps the daily backup", () => {
    expect(appCatalogue.startTasks).toEqual([startApiKeyStore]);
    expect(appCatalogue.shellHooks).toEqual([useWeeklyReportCheck, useStarterGoals, useFastingWatcher, useAchievementEvaluation, useChallengeWatcher, useAutomaticBackups]);
  });

  it("draws the weekly report's window over every view", () => {
    expect(appCatalogue.overlays).toEqual([WeeklyReportWindow]);
  });
});
