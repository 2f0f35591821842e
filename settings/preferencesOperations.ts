// The only writers of appPreferences: the appearance section, the privacy section's
// location switch and the quick-access chooser.
import { succeeded, type Outcome } from "../core/notifications/outcome";
import { rootRecord } from "../core/store/rootRecords";
import { quickAccessAppsOf, toggleKey } from "./quickAccess/quickAccessLists";
import type { AppPreferences } from "../core/records/preferences";

// The section's whole draft replaces the stored record.
export function saveAppearance(draft: AppPreferences): Outcome {
  rootRecord("appPreferences").set({ ...draft });
  return succeeded("Appearance settings saved!");
}

export function setLocationEnabled(isLocationEnabled: boolean): Outcome {
  rootRecord("appPreferences").set((preferences) => ({ ...preferences, isLocationEnabled }));
  return succeeded("Privacy settings saved!");
}

// The panel's apps have no limit, so a toggle is never refused.
export function toggleQuickAccessApp(viewKey: string): void {
  rootRecord("appPreferences").set((preferences) => ({
    ...preferences,
    quickAccessApps: toggleKey(quickAccessAppsOf(preferences), viewKey).list,
  }));
}
