import { findNavigationItem, type NavigationItem } from "../navigation/navigationItems";

export const TEMPORARY_UNLOCK_MS = 300_000;

export function temporaryUnlockMessage(items: readonly NavigationItem[], viewKey: string): string {
  return `'${findNavigationItem(items, viewKey)?.label ?? "App"}' unlocked for 5 minutes.`;
}
