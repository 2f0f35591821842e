// The only writers of shoppingList.
import { newEntryId } from "../../core/dayLog/logData";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { listWithNames, listWithout, listWithoutChecked, listWithToggled, listWithTypedItem } from "./shoppingListTransforms";

export const NO_INGREDIENTS = "No ingredients listed for this recipe.";
export const ALL_PRESENT = "All ingredients are already on your list.";
export const addedMessage = (count: number) => `${count} ingredient(s) added to shopping list!`;

// A recipe's ingredients (a preset's list, or a recipe's name alone). Names already on
// the list are skipped; nothing is written when none is new.
export function addToShoppingList(names: readonly string[] | undefined, makeId: () => number = () => newEntryId()): Outcome {
  if (!names || names.length === 0) return refused(NO_INGREDIENTS);
  const result = listWithNames(rootRecord("shoppingList").get(), names, makeId);
  if (result.added === 0) return succeeded(ALL_PRESENT);
  rootRecord("shoppingList").set(result.list);
  return succeeded(addedMessage(result.added));
}

// The list's own field: answers whether an item was added (a blank text adds none).
// No toast: the item appearing is the answer.
export function addTypedItem(text: string, id: number = newEntryId()): boolean {
  const list = listWithTypedItem(rootRecord("shoppingList").get(), text, id);
  if (list === null) return false;
  rootRecord("shoppingList").set(list);
  return true;
}

export function toggleShoppingItem(id: number): void {
  rootRecord("shoppingList").set((list) => listWithToggled(list, id));
}

export function removeShoppingItem(id: number): void {
  rootRecord("shoppingList").set((list) => listWithout(list, id));
}

export function clearChecked(): void {
  rootRecord("shoppingList").set(listWithoutChecked);
}

export function clearAll(): void {
  rootRecord("shoppingList").set([]);
}
