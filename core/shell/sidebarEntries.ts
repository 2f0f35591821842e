import { Calendar, type LucideIcon } from "lucide-react";
import { findNavigationItem } from "../navigation/navigationItems";

export interface SidebarEntry {
  key: string;
  label: string;
  icon: LucideIcon;
  view?: string;
  action?: "openStopwatch";
}

// The calendar is reached from the sidebar only, so it has no navigation item.
const CALENDAR: SidebarEntry = { key: "calendar", label: "Calendar", icon: Calendar, view: "calendar" };

const LIST_ORDER = [
  "dashboard", "log", "workout", "timer", "ai_chat", "ai_insights", "activity", "photos", "challenges",
  "friends", "recipes", "plans", "shopping", "groceries", "planet_weight", "budget", "planner", "calendar",
  "fasting", "reports",
] as const;

function entryFor(key: string): SidebarEntry {
  if (key === CALENDAR.key) return CALENDAR;
  const item = findNavigationItem(key);
  if (!item) throw new Error(`No navigation item for sidebar entry "${key}"`);
  return item;
}

// The scrolling list; "Insights" is offered only while AI learning is switched on.
export function sidebarListEntries(isInsightsEnabled: boolean): SidebarEntry[] {
  return LIST_ORDER.filter((key) => key !== "ai_insights" || isInsightsEnabled).map(entryFor);
}

// Fixed below the list.
export const sidebarFooterEntries: readonly SidebarEntry[] = [entryFor("settings"), entryFor("profile")];
