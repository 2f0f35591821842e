import { Card } from "../../core/ui/Card";
import { weekdayLabels } from "./calendarLabels";
import { formatEuros } from "./money";

export interface WeekSpendingCardProps {
  // Monday first.
  slots: readonly number[];
  className?: string;
}

// Bars are scaled to the week's costliest day; below €1 that day does not fill the chart.
export const barHeights = (slots: readonly number[]): number[] => {
  const largest = Math.max(1, ...slots);
  return slots.map((cost) => (Math.max(0, cost) / largest) * 100);
};

export function WeekSpendingCard({ slots, className }: WeekSpendingCardProps) {
  const labels = weekdayLabels();
  const heights = barHeights(slots);
  return (
    <Card className={className}>
      <h3 className="mb-4 text-lg font-semibold">This Week's Spending</h3>
      <ol aria-label="Spending per day" className="flex h-48 items-stretch gap-2 sm:gap-4">
        {slots.map((cost, slot) => (
          <li key={slot} aria-label={`${labels[slot]}: ${formatEuros(cost)}`} className="group flex flex-1 flex-col items-center gap-2">
            <div className="relative flex w-full flex-1 items-end justify-center rounded-lg bg-gray-800/40">
              <span
                aria-hidden="true"
                className="pointer-events-none absolute -top-1 z-10 -translate-y-full whitespace-nowrap rounded-md bg-gray-900 px-2 py-1 text-xs font-semibold text-purple-200 opacity-0 shadow-lg transition-opacity group-hover:opacity-100"
              >
                {formatEuros(cost)}
              </span>
              <div
                data-height={heights[slot]}
                className="w-full max-w-12 rounded-t-lg bg-gradient-to-t from-purple-600 to-purple-400 transition-[height] duration-500"
                style={{ height: `${heights[slot]}%` }}
              />
            </div>
            <span aria-hidden="true" className="text-xs text-gray-400">
              {labels[slot]}
            </span>
          </li>
        ))}
      </ol>
    </Card>
  );
}
