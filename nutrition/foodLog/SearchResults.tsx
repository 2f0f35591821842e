import { memo, type ReactNode } from "react";
import { Plus } from "lucide-react";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { servingGrams } from "../catalogue/foodSearch";
import { GRAMS_RANGE } from "../catalogue/weighedEntry";
import { parseTypedNumber } from "../../core/numbers/typedNumber";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { NumberField } from "../../core/ui/NumberField";
import { useRevealedRows } from "../../core/ui/useRevealedRows";
import { portionLabel } from "./portionLabel";

export interface SearchResultsProps {
  results: CatalogueItem[];
  // Amounts typed per item id; a missing one shows the serving size.
  amounts: Record<string, string>;
  // The household portion chosen per item id, as an index into its portions; none
  // means the grams were typed.
  portionChoices: Record<string, number>;
  onAmountChange: (key: string, text: string) => void;
  onPortionChange: (item: CatalogueItem, index: number | null) => void;
  onAdd: (item: CatalogueItem, gramsText: string) => void;
  // Lines about the search itself (reference foods still loading or missing).
  notes?: ReactNode;
}

// What the grams field shows: the typed amount (even when cleared, so typing after
// select-all replaces the serving size), else the serving size (100 g without one).
export function shownAmount(item: CatalogueItem, amounts: Record<string, string>): string {
  return amounts[item.id] ?? String(servingGrams(item) ?? 100);
}

// What the calories refer to. Reference foods are per 100 g; a recipe without a
// serving size is offered per "serving".
function servingText(item: CatalogueItem): string {
  const grams = servingGrams(item);
  if (grams !== undefined) return `${grams}g`;
  return item.source === "USDA SR" ? "100g" : "serving";
}

const badge = "shrink-0 rounded px-1.5 py-0.5 text-[10px] font-semibold";

export function SearchResults({ results, amounts, portionChoices, onAmountChange, onPortionChange, onAdd, notes }: SearchResultsProps) {
  // A short word can match hundreds of reference foods: draw them a screenful at a time.
  const revealed = useRevealedRows(results.length, results);
  return (
    <Card>
      <h3 className="mb-3 text-lg font-semibold">Search Results</h3>
      <ul aria-label="Search Results" className="flex max-h-96 flex-col gap-2 overflow-y-auto pr-1">
        {results.slice(0, revealed.shown).map((item) => (
          <ResultRow
            key={item.id}
            item={item}
            amount={shownAmount(item, amounts)}
            choice={portionChoices[item.id]}
            onAmountChange={onAmountChange}
            onPortionChange={onPortionChange}
            onAdd={onAdd}
          />
        ))}
        {revealed.hasMore && <li ref={revealed.endRef} aria-hidden="true" className="h-8 shrink-0" />}
      </ul>
      {notes}
    </Card>
  );
}

interface ResultRowProps extends Pick<SearchResultsProps, "onAmountChange" | "onPortionChange" | "onAdd"> {
  item: CatalogueItem;
  amount: string;
  choice: number | undefined;
}

// Drawn again only when its own amount or portion changes: adding a food changes the
// log, not the results, and each row's fields cost a fair share of a frame to update.
const ResultRow = memo(function ResultRow({ item, amount, choice, onAmountChange, onPortionChange, onAdd }: ResultRowProps) {
  const isRefused = !parseTypedNumber(amount, GRAMS_RANGE).ok;
  // Recipe names are stored escaped.
  const name = unescapeHtml(item.name);
  const portions = item.portions ?? [];
  return (
    <li className="flex flex-wrap items-center gap-3 rounded-xl bg-gray-800/50 p-3">
      <div className="min-w-0 flex-1 basis-48">
        <p className="flex flex-wrap items-center gap-x-2 gap-y-1 font-medium">
          <span className="min-w-0 break-words">{name}</span>
          {item.source === "OpenFoods" && <span className={`${badge} bg-amber-500/20 text-amber-300`}>OpenFoods</span>}
          {item.group && <span className={`${badge} bg-emerald-500/15 text-emerald-300`}>{item.group}</span>}
        </p>
        <p className="text-sm text-gray-400">
          {String(item.calories)} kcal / {servingText(item)}
        </p>
      </div>
      <div className="flex items-start gap-2">
        <NumberField
          label={`Grams of ${name}`}
          value={amount}
          range={GRAMS_RANGE}
          onChange={(text) => onAmountChange(item.id, text)}
          wrapperClassName="flex max-w-40 flex-col items-end gap-1 text-right"
          className="w-20 rounded-lg border border-gray-600 bg-gray-900 px-2 py-1 text-right"
        />
        {portions.length > 0 ? (
          <select
            aria-label={`Portion of ${name}`}
            value={choice === undefined ? "g" : String(choice)}
            onChange={(e) => onPortionChange(item, e.target.value === "g" ? null : Number(e.target.value))}
            className="w-40 rounded-lg border border-gray-600 bg-gray-900 px-2 py-1 text-sm text-gray-100 sm:w-56"
          >
            <option value="g">g</option>
            {portions.map((portion, index) => (
              <option key={index} value={String(index)}>
                {portionLabel(portion)}
              </option>
            ))}
          </select>
        ) : (
          <span className="py-1 text-sm text-gray-400">g</span>
        )}
        <button
          type="button"
          aria-label={`Add ${name}`}
          disabled={isRefused}
          onClick={() => onAdd(item, amount)}
          className="rounded-full bg-teal-500/20 p-2 text-teal-300 transition-colors hover:bg-teal-500/30 disabled:cursor-not-allowed disabled:opacity-40"
        >
          <Plus className="h-4 w-4" />
        </button>
      </div>
    </li>
  );
});
