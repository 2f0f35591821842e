import type { LucideIcon } from "lucide-react";
import { findNavigationItem, type NavigationItem } from "../navigation/navigationItems";
import { defaultRecord } from "../records/schema";

export type ContextMenuEntry =
  | { kind: "item"; key: string; label: string; view: string; icon: LucideIcon }
  | { kind: "separator" };

const SEPARATOR: ContextMenuEntry = { kind: "separator" };

function asEntry(item: NavigationItem | undefined): ContextMenuEntry | null {
  if (!item?.label || !item.view) return null;
  return { kind: "item", key: item.key, label: item.label, view: item.view, icon: item.icon };
}

const fixed = (item: ContextMenuEntry | null, key: string): ContextMenuEntry => {
  if (!item) throw new Error(`The context menu needs the navigation item "${key}"`);
  return item;
};

// Only destinations that are views can be offered, so actions such as the timer drop out.
export function contextMenuEntries(items: readonly NavigationItem[], actions: unknown): ContextMenuEntry[] {
  const entryFor = (key: string) => asEntry(findNavigationItem(items, key));
  const keys = Array.isArray(actions) ? actions : (defaultRecord("appPreferences").contextMenuActions ?? []);
  const chosen = keys
    .map((key) => (typeof key === "string" ? entryFor(key) : null))
    .filter((entry): entry is ContextMenuEntry => entry !== null);
  return [
    fixed(entryFor("dashboard"), "dashboard"),
    SEPARATOR,
    ...chosen,
    SEPARATOR,
    fixed(entryFor("settings"), "settings"),
    fixed(entryFor("profile"), "profile"),
  ];
}
