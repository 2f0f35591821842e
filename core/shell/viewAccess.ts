import { findNavigationItem, type NavigationItem } from "../navigation/navigationItems";
import type { ParentalControls } from "../records/lock";

// View key → end of its temporary parental unlock, in ms since 1970.
export type TemporaryUnlocks = Readonly<Record<string, number>>;

export function isViewRestricted(
  controls: Partial<ParentalControls> | null | undefined,
  viewKey: string,
  unlocks: TemporaryUnlocks,
  now: number,
): boolean {
  if (controls?.enabled !== true) return false;
  if (!Array.isArray(controls.restrictedApps) || !controls.restrictedApps.includes(viewKey)) return false;
  const until = unlocks[viewKey];
  return !(typeof until === "number" && until > now);
}

// The label shown on the restricted notice; keys outside the navigation table show themselves.
export function restrictedLabel(items: readonly NavigationItem[], viewKey: string): string {
  return findNavigationItem(items, viewKey)?.label ?? viewKey;
}

// Returns the same object when nothing has ended, so an idle check causes no redraw.
export function withoutExpiredUnlocks(unlocks: TemporaryUnlocks, now: number): TemporaryUnlocks {
  const kept = Object.entries(unlocks).filter(([, until]) => until > now);
  return kept.length === Object.keys(unlocks).length ? unlocks : Object.fromEntries(kept);
}
