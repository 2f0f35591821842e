import { memo, useId, useState, type FormEvent } from "react";
import { Plus, ShoppingCart, Trash2 } from "lucide-react";
import type { ShoppingItem } from "../../core/records/recipes";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { addTypedItem, clearAll, clearChecked, removeShoppingItem, toggleShoppingItem } from "./shoppingListOperations";
import { shoppingRowKeys } from "./shoppingRowKeys";

const fieldClass =
  "min-w-0 flex-1 rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export function ShoppingListView({ viewKey }: ViewProps) {
  const items = useRecordValue("shoppingList");
  const [text, setText] = useState("");

  const add = (event: FormEvent) => {
    event.preventDefault();
    if (addTypedItem(text)) setText("");
  };

  const keys = shoppingRowKeys(items);
  const removeIcon = useId();
  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <h2 className="text-3xl font-bold">Shopping List</h2>
      <Card className="flex flex-col gap-4">
        <form className="flex gap-2" onSubmit={add}>
          <input
            type="text"
            aria-label="New item"
            placeholder="Add a new item..."
            maxLength={NAME_MAX_LENGTH}
            value={text}
            onChange={(event) => setText(event.target.value)}
            className={fieldClass}
          />
          <button
            type="submit"
            aria-label="Add item"
            className="flex items-center rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400"
          >
            <Plus aria-hidden="true" className="h-5 w-5" />
          </button>
        </form>
        {items.length === 0 ? (
          <div className="flex flex-col items-center gap-3 py-10 text-gray-400">
            <ShoppingCart aria-hidden="true" className="h-12 w-12 text-gray-500" />
            <p>Your shopping list is empty.</p>
          </div>
        ) : (
          <>
            {/* The bin is drawn once and referenced by every row: ten thousand rows then hold
                two small nodes each for it instead of a whole icon. */}
            <svg aria-hidden="true" width="0" height="0" className="absolute">
              <symbol id={removeIcon} viewBox="0 0 24 24">
                <Trash2 />
              </symbol>
            </svg>
            <ul aria-label="Shopping items" className="flex flex-col gap-1">
              {items.map((item, index) => (
                <ShoppingRow key={keys[index]} item={item} removeIcon={removeIcon} />
              ))}
            </ul>
            <div className="flex justify-end gap-2">
              <button
                type="button"
                onClick={clearChecked}
                className="rounded-lg bg-gray-700 px-4 py-2 text-sm font-semibold text-gray-100 transition-colors hover:bg-gray-600"
              >
                Clear Checked
              </button>
              <button
                type="button"
                onClick={clearAll}
                className="rounded-lg bg-red-600/80 px-4 py-2 text-sm font-semibold text-white transition-colors hover:bg-red-500"
              >
                Clear All
              </button>
            </div>
          </>
        )}
      </Card>
    </section>
  );
}

// Drawn again only when its own item changes, so ticking one of thousands redraws one
// row; off-screen rows skip layout and painting until scrolled to.
const ShoppingRow = memo(function ShoppingRow({ item, removeIcon }: { item: ShoppingItem; removeIcon: string }) {
  const name = unescapeHtml(item.name);
  return (
    <li className="flex items-center gap-3 rounded-lg px-2 py-2 transition-colors [contain-intrinsic-size:auto_2.75rem] [content-visibility:auto] hover:bg-gray-800/50">
      <label className="flex min-w-0 flex-1 cursor-pointer items-center gap-3">
        <input
          type="checkbox"
          checked={item.checked}
          onChange={() => toggleShoppingItem(item.id)}
          className="h-5 w-5 shrink-0 cursor-pointer accent-teal-500"
        />
        <span className={`min-w-0 flex-1 break-words ${item.checked ? "text-gray-500 line-through" : "text-gray-100"}`}>{name}</span>
      </label>
      <button
        type="button"
        aria-label={`Remove ${name}`}
        onClick={() => removeShoppingItem(item.id)}
        className="shrink-0 rounded-full p-2 text-gray-400 transition-colors hover:bg-red-500/20 hover:text-red-300"
      >
        <svg aria-hidden="true" className="h-4 w-4">
          <use href={`#${removeIcon}`} />
        </svg>
      </button>
    </li>
  );
});
