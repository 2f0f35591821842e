import { ChevronLeft, ChevronRight } from "lucide-react";
import { todayKey } from "../store/dates";
import { dayTitle, shiftDayKey } from "./dayKeys";

export interface DateNavigatorProps {
  date: string;
  setDate: (dayKey: string) => void;
}

const stepButton =
  "rounded-full p-2 text-gray-300 transition-colors hover:bg-white/10 hover:text-white disabled:cursor-not-allowed disabled:opacity-30 disabled:hover:bg-transparent";

// The day the dashboard, the food log and the workout view work on. Never goes past today.
export function DateNavigator({ date, setDate }: DateNavigatorProps) {
  const today = todayKey();
  const isToday = date >= today;
  return (
    <nav aria-label="Day" className="mb-6 flex items-center justify-between rounded-2xl border border-gray-700/50 bg-[#1f2937]/50 px-2 py-2">
      <button type="button" aria-label="Previous day" className={stepButton} onClick={() => setDate(shiftDayKey(date, -1))}>
        <ChevronLeft className="h-5 w-5" />
      </button>
      <div className="flex items-center gap-3">
        <h2 className="text-lg font-semibold" aria-live="polite">
          {dayTitle(date)}
        </h2>
        {!isToday && (
          <button
            type="button"
            onClick={() => setDate(today)}
            className="rounded-full bg-teal-500/20 px-3 py-1 text-xs font-medium text-teal-300 hover:bg-teal-500/30"
          >
            Today
          </button>
        )}
      </div>
      <button
        type="button"
        aria-label="Next day"
        className={stepButton}
        disabled={isToday}
        onClick={() => setDate(shiftDayKey(date, 1))}
      >
        <ChevronRight className="h-5 w-5" />
      </button>
    </nav>
  );
}
