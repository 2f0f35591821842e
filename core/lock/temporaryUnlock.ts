import { findNavigationItem } from "../navigation/navigationItems";

export const TEMPORARY_UNLOCK_MS = 300_000;

export function temporaryUnlockMessage(viewKey: string): string {
  return `'${findNavigationItem(viewKey)?.label ?? "App"}' unlocked for 5 minutes.`;
}
