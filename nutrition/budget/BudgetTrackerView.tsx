import { useMemo } from "react";
import { Settings } from "lucide-react";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import type { LogData } from "../../core/records/foodLog";
import { memoLast } from "../../core/store/memoLast";
import { useRecordValue } from "../../core/store/rootRecords";
import { budgetFigures } from "./budgetProgress";
import { HighCostCard } from "./HighCostCard";
import { MonthlyProgressCard } from "./MonthlyProgressCard";
import { highCostItems, monthSpending, weekSpending } from "./spending";
import { SummaryCard } from "./SummaryCard";
import { WeekSpendingCard } from "./WeekSpendingCard";

// The costliest items look through the whole history: kept across visits to the view.
const costliestOf = memoLast((logData: LogData) => highCostItems(logData));

// Compares against the shell's selected day: the day last chosen on a dated view.
export function BudgetTrackerView({ viewKey, currentDate, setView }: ViewProps) {
  const logData = useRecordValue("logData");
  const { monthly } = budgetFigures(useRecordValue("budgetSettings"));
  const week = useMemo(() => weekSpending(logData, currentDate), [logData, currentDate]);
  const month = useMemo(() => monthSpending(logData, currentDate), [logData, currentDate]);
  const costliest = costliestOf(logData);

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className="text-3xl font-bold">Budget Tracker</h2>
        <button
          type="button"
          onClick={() => setView("settings", "budget")}
          className="flex items-center gap-2 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-gray-100 transition-colors hover:bg-gray-600"
        >
          <Settings aria-hidden="true" className="h-5 w-5" />
          Manage Budget
        </button>
      </div>
      <div className="grid gap-6 lg:grid-cols-6">
        <WeekSpendingCard slots={week.slots} className="lg:col-span-4" />
        <SummaryCard weekAverage={week.average} monthAverage={month.average} weekTotal={week.total} className="lg:col-span-2" />
        <MonthlyProgressCard monthTotal={month.total} monthly={monthly} className="lg:col-span-3" />
        <HighCostCard items={costliest} className="lg:col-span-3" />
      </div>
    </section>
  );
}
