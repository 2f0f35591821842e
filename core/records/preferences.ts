import { navigationKeys } from "../navigation/navigationItems";
import { objectReader, optionalBoolean, optionalNumber, optionalText, optionalTextList, withFields, type RecordSpec } from "./recordSpec";

// Appearance and behaviour. Each reader supplies its own fallback for a missing field
// (a missing flag of the form isX counts as its default).
export interface AppPreferences {
  unitSystem?: string;
  startPage?: string;
  isClockVisible?: boolean;
  isLocationEnabled?: boolean;
  isGradientEnabled?: boolean;
  isAnimationEnabled?: boolean;
  bubbleBrightness?: number;
  bubbleSpeed?: number;
  bubbleCount?: number;
  isTaskbarEnabled?: boolean;
  // Navigation keys, each at most once, in the order shown.
  taskbarActions?: string[];
  quickAccessApps?: string[];
  contextMenuActions?: string[];
}

const defaultAppPreferences = (): AppPreferences => ({
  unitSystem: "metric",
  startPage: "dashboard",
  isClockVisible: true,
  isLocationEnabled: true,
  isGradientEnabled: true,
  isAnimationEnabled: true,
  bubbleBrightness: 0.25,
  bubbleSpeed: 45,
  bubbleCount: 4,
  isTaskbarEnabled: false,
  taskbarActions: ["log", "workout", "timer"],
  quickAccessApps: [...navigationKeys],
  contextMenuActions: ["log", "workout", "planner", "recipes"],
});

export const appPreferencesRecord: RecordSpec<AppPreferences> = {
  defaultValue: defaultAppPreferences,
  read: objectReader(defaultAppPreferences, (stored) =>
    withFields(stored, {
      unitSystem: optionalText(stored.unitSystem),
      startPage: optionalText(stored.startPage),
      isClockVisible: optionalBoolean(stored.isClockVisible),
      isLocationEnabled: optionalBoolean(stored.isLocationEnabled),
      isGradientEnabled: optionalBoolean(stored.isGradientEnabled),
      isAnimationEnabled: optionalBoolean(stored.isAnimationEnabled),
      bubbleBrightness: optionalNumber(stored.bubbleBrightness),
      bubbleSpeed: optionalNumber(stored.bubbleSpeed),
      bubbleCount: optionalNumber(stored.bubbleCount),
      isTaskbarEnabled: optionalBoolean(stored.isTaskbarEnabled),
      taskbarActions: optionalTextList(stored.taskbarActions),
      quickAccessApps: optionalTextList(stored.quickAccessApps),
      contextMenuActions: optionalTextList(stored.contextMenuActions),
    }),
  ),
};
