import { useId, useState } from "react";
import { ChevronDown } from "lucide-react";
import type { MealEntry } from "../../core/records/foodLog";
import { Card } from "../../core/ui/Card";
import { micronutrientSummary, summaryLineText } from "./daySummary";
import { formatMicronutrient } from "./micronutrientLabels";

// The selected day's vitamins and minerals against the Daily Values; closed until asked
// for, as most entries (Quick Add, AI, built-in foods) carry none.
export function MicronutrientSummary({ meals }: { meals: readonly MealEntry[] }) {
  const [isOpen, setOpen] = useState(false);
  const panelId = useId();
  return (
    <Card>
      <h3 className="text-lg font-semibold">
        <button
          type="button"
          aria-expanded={isOpen}
          aria-controls={panelId}
          onClick={() => setOpen((open) => !open)}
          className="flex w-full items-center justify-between gap-3 text-left"
        >
          Micronutrients
          <ChevronDown aria-hidden="true" className={`h-5 w-5 shrink-0 text-gray-400 transition-transform ${isOpen ? "rotate-180" : ""}`} />
        </button>
      </h3>
      <div id={panelId} hidden={!isOpen} className="mt-4">
        {isOpen && (meals.length === 0 ? <p className="text-gray-400">No meals logged for this day.</p> : <SummaryLines meals={meals} />)}
      </div>
    </Card>
  );
}

function SummaryLines({ meals }: { meals: readonly MealEntry[] }) {
  const lines = micronutrientSummary(meals);
  return (
    <>
      <p className="mb-3 text-xs text-gray-400">Per cent of the FDA Daily Values for adults and children aged 4 and over.</p>
      <ul aria-label="Micronutrients of the day" className="grid gap-x-6 gap-y-3 sm:grid-cols-2">
        {lines.map((line) => (
          <li key={line.key} className="flex flex-col gap-1">
            <div className="flex items-baseline justify-between gap-3 text-sm">
              <span className={line.total === null ? "text-gray-500" : "text-gray-200"}>{summaryLineText(line)}</span>
              {line.total !== null && <span className="shrink-0 text-xs text-gray-400">{formatMicronutrient(line.key, line.total)}</span>}
            </div>
            <div className="h-1.5 overflow-hidden rounded-full bg-gray-700/60" aria-hidden="true">
              <div className="h-full rounded-full bg-teal-400" style={{ width: `${Math.min(line.percent ?? 0, 100)}%` }} />
            </div>
          </li>
        ))}
      </ul>
    </>
  );
}
