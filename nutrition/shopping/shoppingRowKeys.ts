import type { ShoppingItem } from "../../core/records/recipes";

// React keys for the rows: the item's id, so removing one item leaves the other rows
// mounted; a repeated id (a hand-edited backup) gets a suffix to stay unique.
export function shoppingRowKeys(items: readonly ShoppingItem[]): string[] {
  const seen = new Map<number, number>();
  return items.map((item) => {
    const count = seen.get(item.id) ?? 0;
    seen.set(item.id, count + 1);
    return count === 0 ? String(item.id) : `${item.id}#${count}`;
  });
}
