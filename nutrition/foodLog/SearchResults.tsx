import { Plus } from "lucide-react";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { servingGrams } from "../catalogue/foodSearch";
import { GRAMS_RANGE } from "../catalogue/weighedEntry";
import { parseTypedNumber } from "../../core/numbers/typedNumber";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { NumberField } from "../../core/ui/NumberField";

export interface SearchResultsProps {
  results: CatalogueItem[];
  // Amounts typed per item id; a missing one shows the serving size.
  amounts: Record<string, string>;
  onAmountChange: (key: string, text: string) => void;
  onAdd: (item: CatalogueItem, gramsText: string) => void;
}

// What the grams field shows: the typed amount (even when cleared, so typing after
// select-all replaces the serving size), else the serving size (100 g without one).
export function shownAmount(item: CatalogueItem, amounts: Record<string, string>): string {
  return amounts[item.id] ?? String(servingGrams(item) ?? 100);
}

export function SearchResults({ results, amounts, onAmountChange, onAdd }: SearchResultsProps) {
  return (
    <Card>
      <h3 className="mb-3 text-lg font-semibold">Search Results</h3>
      <ul aria-label="Search Results" className="flex max-h-96 flex-col gap-2 overflow-y-auto pr-1">
        {results.map((item) => {
          const key = item.id;
          const grams = servingGrams(item);
          const amount = shownAmount(item, amounts);
          const isRefused = !parseTypedNumber(amount, GRAMS_RANGE).ok;
          // Recipe names are stored escaped.
          const name = unescapeHtml(item.name);
          return (
            <li key={key} className="flex flex-wrap items-center gap-3 rounded-xl bg-gray-800/50 p-3">
              <div className="min-w-0 flex-1">
                <p className="flex items-center gap-2 font-medium">
                  <span className="truncate">{name}</span>
                  {item.source === "OpenFoods" && (
                    <span className="shrink-0 rounded bg-amber-500/20 px-1.5 py-0.5 text-[10px] font-semibold text-amber-300">OpenFoods</span>
                  )}
                </p>
                <p className="text-sm text-gray-400">
                  {String(item.calories)} kcal / {grams !== undefined ? `${grams}g` : "serving"}
                </p>
              </div>
              <NumberField
                label={`Grams of ${name}`}
                value={amount}
                range={GRAMS_RANGE}
                onChange={(text) => onAmountChange(key, text)}
                wrapperClassName="flex max-w-40 flex-col items-end gap-1 text-right"
                className="w-20 rounded-lg border border-gray-600 bg-gray-900 px-2 py-1 text-right"
              />
              <span className="text-sm text-gray-400">g</span>
              <button
                type="button"
                aria-label={`Add ${name}`}
                disabled={isRefused}
                onClick={() => onAdd(item, amount)}
                className="rounded-full bg-teal-500/20 p-2 text-teal-300 transition-colors hover:bg-teal-500/30 disabled:cursor-not-allowed disabled:opacity-40"
              >
                <Plus className="h-4 w-4" />
              </button>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}
