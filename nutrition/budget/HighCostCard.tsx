import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { shortDate } from "./calendarLabels";
import { formatEuros } from "./money";
import type { CostlyItem } from "./spending";

export function HighCostCard({ items, className }: { items: readonly CostlyItem[]; className?: string }) {
  return (
    <Card className={className}>
      <h3 className="mb-4 text-lg font-semibold">Recent High-Cost Items</h3>
      {items.length === 0 ? (
        <p className="text-gray-400">No food items with costs have been logged yet.</p>
      ) : (
        <ul aria-label="High-cost items" className="divide-y divide-gray-700/60">
          {items.map((item) => (
            <li key={`${item.day}:${item.id}`} className="flex items-center justify-between gap-4 py-2.5">
              <div className="min-w-0">
                <p className="break-words font-medium">{unescapeHtml(item.name)}</p>
                <p className="text-xs text-gray-400">{shortDate(item.day)}</p>
              </div>
              <span className="shrink-0 font-semibold text-purple-300">{formatEuros(item.cost)}</span>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
