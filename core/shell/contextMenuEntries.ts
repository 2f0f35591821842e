import type { LucideIcon } from "lucide-react";
import { findNavigationItem, type NavigationItem } from "../navigation/navigationItems";
import { rootRecordDefaults } from "../store/recordKeys";

export type ContextMenuEntry =
  | { kind: "item"; key: string; label: string; view: string; icon: LucideIcon }
  | { kind: "separator" };

const SEPARATOR: ContextMenuEntry = { kind: "separator" };

function asEntry(item: NavigationItem | undefined): ContextMenuEntry | null {
  if (!item?.label || !item.view) return null;
  return { kind: "item", key: item.key, label: item.label, view: item.view, icon: item.icon };
}

// Only destinations that are views can be offered, so actions such as the timer drop out.
export function contextMenuEntries(actions: unknown): ContextMenuEntry[] {
  const keys = Array.isArray(actions) ? actions : (rootRecordDefaults.appPreferences.contextMenuActions ?? []);
  const chosen = keys
    .map((key) => (typeof key === "string" ? asEntry(findNavigationItem(key)) : null))
    .filter((entry): entry is ContextMenuEntry => entry !== null);
  return [
    asEntry(findNavigationItem("dashboard"))!,
    SEPARATOR,
    ...chosen,
    SEPARATOR,
    asEntry(findNavigationItem("settings"))!,
    asEntry(findNavigationItem("profile"))!,
  ];
}
