// What the shell reads at one moment outside a render (its start, a button press), so
// the value is the one stored right then. Views subscribe with useRecordValue instead.
import { rootRecord } from "../store/rootRecords";
import { isViewRestricted, type TemporaryUnlocks } from "./viewAccess";
import type { AppPreferences } from "../records/preferences";

export function isPasswordLockOn(): boolean {
  return rootRecord("passwordLock").get().enabled;
}

export function isViewRestrictedNow(viewKey: string, unlocks: TemporaryUnlocks, now: number): boolean {
  return isViewRestricted(rootRecord("parentalControls").get(), viewKey, unlocks, now);
}

export function currentAppPreferences(): AppPreferences {
  return rootRecord("appPreferences").get();
}
