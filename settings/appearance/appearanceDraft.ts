import type { AppPreferences } from "../../core/records/preferences";

export const BACKGROUND_DEFAULTS = { bubbleBrightness: 0.25, bubbleSpeed: 45, bubbleCount: 4 } as const;
export type BackgroundSetting = keyof typeof BACKGROUND_DEFAULTS;

// A missing or zero slider value shows, and starts from, its default.
export function sliderValue(preferences: Partial<AppPreferences>, field: BackgroundSetting): number {
  const value = Number(preferences[field]);
  return Number.isFinite(value) && value !== 0 ? value : BACKGROUND_DEFAULTS[field];
}

export type PreferenceFlag = "isClockVisible" | "isGradientEnabled" | "isAnimationEnabled" | "isTaskbarEnabled";

// Missing flags count as on, except the taskbar, which is off until chosen.
export function flagValue(preferences: Partial<AppPreferences>, flag: PreferenceFlag): boolean {
  const value = preferences[flag];
  return flag === "isTaskbarEnabled" ? value === true : value !== false;
}

export const START_PAGES: ReadonlyArray<{ view: string; label: string }> = [
  { view: "dashboard", label: "Dashboard" },
  { view: "log", label: "Log Food" },
  { view: "workout", label: "Log Workout" },
  { view: "recipes", label: "Recipes" },
  { view: "planner", label: "Meal Planner" },
];
