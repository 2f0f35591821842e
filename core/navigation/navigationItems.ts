import type { LucideIcon } from "lucide-react";

export type NavigationAction = "openStopwatch";

// A destination of the taskbar, the quick-access panel and the context menu, which
// parental controls can also restrict: a view, or an action such as opening the timer.
export interface NavigationItem {
  key: string;
  label: string;
  icon: LucideIcon;
  view?: string;
  action?: NavigationAction;
}

// The keys of the navigation items in their user-visible order. Stored preferences
// default to this list, so it is kept here as plain data; the features describe the
// items themselves, and the app checks that the two agree.
export const navigationKeys: readonly string[] = [
  "dashboard", "log", "workout", "timer", "ai_chat", "ai_insights", "activity", "photos", "challenges", "friends",
  "recipes", "plans", "shopping", "groceries", "budget", "planner", "fasting", "reports", "settings",
  "planet_weight", "profile",
];

export function findNavigationItem(items: readonly NavigationItem[], key: string): NavigationItem | undefined {
  return items.find((item) => item.key === key);
}
