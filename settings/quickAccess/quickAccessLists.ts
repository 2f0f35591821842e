import { findNavigationItem, type NavigationItem } from "../../core/navigation/navigationItems";
import type { AppPreferences } from "../../core/records/preferences";

export const ACTION_LIMIT = 5;
export const ACTION_LIMIT_MESSAGE = "You can select a maximum of 5 actions.";

export const DEFAULT_TASKBAR_ACTIONS: readonly string[] = ["log", "workout", "timer"];
export const DEFAULT_CONTEXT_MENU_ACTIONS: readonly string[] = ["log", "workout", "planner", "recipes"];
// Older preference records without the field open the panel with this short list.
export const DEFAULT_PANEL_APPS: readonly string[] = [
  "log", "workout", "timer", "planner", "fasting", "reports", "recipes", "shopping",
];

type Lists = Pick<AppPreferences, "taskbarActions" | "quickAccessApps" | "contextMenuActions">;

const keysOr = (value: unknown, fallback: readonly string[]): string[] =>
  Array.isArray(value) ? value.filter((key): key is string => typeof key === "string") : [...fallback];

export const taskbarActionsOf = (preferences: Partial<Lists> | null | undefined) =>
  keysOr(preferences?.taskbarActions, DEFAULT_TASKBAR_ACTIONS);
export const quickAccessAppsOf = (preferences: Partial<Lists> | null | undefined) =>
  keysOr(preferences?.quickAccessApps, DEFAULT_PANEL_APPS);
export const contextMenuActionsOf = (preferences: Partial<Lists> | null | undefined) =>
  keysOr(preferences?.contextMenuActions, DEFAULT_CONTEXT_MENU_ACTIONS);

export interface ToggleResult {
  list: string[];
  refused: boolean;
}

// A chosen key is removed; an unchosen one is appended, unless the list is already full.
export function toggleKey(list: readonly string[], key: string, limit?: number): ToggleResult {
  if (list.includes(key)) return { list: list.filter((k) => k !== key), refused: false };
  if (limit !== undefined && list.length >= limit) return { list: [...list], refused: true };
  return { list: [...list, key], refused: false };
}

// Navigation items for a list of keys, in the list's order; unknown keys are skipped.
export function itemsForKeys(items: readonly NavigationItem[], keys: readonly string[]): NavigationItem[] {
  return keys
    .map((key) => findNavigationItem(items, key))
    .filter((item): item is NavigationItem => item !== undefined && item.label !== "");
}

const TASKBAR_RESERVED_PX = 160;
const TASKBAR_BUTTON_PX = 56;
const TASKBAR_START_COUNT = 3;

// How many action buttons fit beside the Maximize and chevron buttons.
export function taskbarVisibleCount(windowWidth: number, taskbarActions: readonly unknown[] | undefined): number {
  if (!Array.isArray(taskbarActions)) return TASKBAR_START_COUNT;
  const fitting = Math.floor((windowWidth - TASKBAR_RESERVED_PX) / TASKBAR_BUTTON_PX);
  return Math.max(0, Math.min(fitting, taskbarActions.length, ACTION_LIMIT));
}
