import { useId } from "react";
import { ArrowDown, ArrowUp } from "lucide-react";
import { roundTo } from "../../core/numbers/roundTo";
import { Card } from "../../core/ui/Card";
import { nextSortOrder, THRESHOLD_MAX, THRESHOLD_STEP, thresholdLabel, type SortOrder } from "./groceryFilter";

export interface FilterCardProps {
  threshold: number;
  onThresholdChange: (threshold: number) => void;
  sort: SortOrder | null;
  onSortChange: (sort: SortOrder | null) => void;
}

const SORT_BUTTONS = [
  { order: "ascending", title: "Sort Ascending", Icon: ArrowUp },
  { order: "descending", title: "Sort Descending", Icon: ArrowDown },
] as const;

export function FilterCard({ threshold, onThresholdChange, sort, onSortChange }: FilterCardProps) {
  const sliderId = useId();
  return (
    <Card className="flex flex-wrap items-center gap-x-6 gap-y-3">
      <div className="flex min-w-0 flex-1 items-center gap-3">
        <label htmlFor={sliderId} className="shrink-0 text-sm font-medium text-gray-300">
          Filter Ratio:
        </label>
        <input
          id={sliderId}
          type="range"
          min={0}
          max={THRESHOLD_MAX}
          step={THRESHOLD_STEP}
          value={threshold}
          // Steps of 0.01 read back exactly, not as 0.07000000000000001.
          onChange={(e) => onThresholdChange(roundTo(Number(e.target.value), 2))}
          className="min-w-24 flex-1 accent-teal-500"
        />
        <output htmlFor={sliderId} className="w-10 shrink-0 text-right font-mono text-sm text-teal-300">
          {thresholdLabel(threshold)}
        </output>
      </div>
      <div role="group" aria-label="Sort" className="flex items-center gap-2">
        <span aria-hidden="true" className="text-sm font-medium text-gray-300">
          Sort:
        </span>
        {SORT_BUTTONS.map(({ order, title, Icon }) => (
          <button
            key={order}
            type="button"
            title={title}
            aria-label={title}
            aria-pressed={sort === order}
            onClick={() => onSortChange(nextSortOrder(sort, order))}
            className={`rounded-lg p-2 transition-colors ${sort === order ? "bg-teal-500 text-gray-900" : "bg-gray-700/70 text-gray-300 hover:bg-gray-600"}`}
          >
            <Icon aria-hidden="true" className="h-4 w-4" />
          </button>
        ))}
      </div>
    </Card>
  );
}
