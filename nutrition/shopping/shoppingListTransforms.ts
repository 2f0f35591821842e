// Pure changes of the shopping list; shoppingListOperations applies them to the stored
// record. Each runs in one pass over the list, so a list of ten thousand items stays quick.
import type { ShoppingItem } from "../../core/records/recipes";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";

// Names compare as the person reads them: "Mac &amp; Cheese" and "mac & cheese" are one item.
const comparable = (name: string) => unescapeHtml(name).toLowerCase();

export interface NamesAdded {
  list: ShoppingItem[];
  added: number;
}

// Each name not already on the list is appended, as given. Names repeated within
// `names` itself are all appended: only what was on the list before counts.
export function listWithNames(list: readonly ShoppingItem[], names: readonly string[], makeId: () => number): NamesAdded {
  const present = new Set(list.map((item) => comparable(item.name)));
  const fresh = names.filter((name) => !present.has(comparable(name))).map((name) => ({ id: makeId(), name, checked: false }));
  return { list: fresh.length === 0 ? [...list] : [...list, ...fresh], added: fresh.length };
}

// What was typed in the list's own field, trimmed and escaped; null when nothing is left
// after trimming. The same name twice is allowed.
export function listWithTypedItem(list: readonly ShoppingItem[], text: string, id: number): ShoppingItem[] | null {
  const name = text.trim();
  if (name === "") return null;
  return [...list, { id, name: String(escapeHtml(name)), checked: false }];
}

export function listWithToggled(list: readonly ShoppingItem[], id: number): ShoppingItem[] {
  return list.map((item) => (item.id === id ? { ...item, checked: !item.checked } : item));
}

export function listWithout(list: readonly ShoppingItem[], id: number): ShoppingItem[] {
  return list.filter((item) => item.id !== id);
}

export function listWithoutChecked(list: readonly ShoppingItem[]): ShoppingItem[] {
  return list.filter((item) => !item.checked);
}
