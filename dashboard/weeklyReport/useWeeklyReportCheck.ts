import { useEffect } from "react";
import type { ShellHookState } from "../../core/shell/featureDescription";
import { takeDueWeeklyReport, watchWeeklyReportInputs } from "./weeklyReportOperations";
import { openWeeklyReport } from "./weeklyReportWindow";

// Time to the next local midnight; a day is not always 24 hours long.
function msUntilNextDay(now: Date): number {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1).getTime() - now.getTime();
}

// Opens the Sunday report once the shell is ready and again after every change of the
// food or workout log. A program left open into Sunday also checks at midnight, and
// when its window comes back into view or focus: timers stand still while the machine
// sleeps, so the midnight check alone could come hours late.
export function useWeeklyReportCheck({ isReady }: ShellHookState): void {
  useEffect(() => {
    if (!isReady) return;
    let pending: ReturnType<typeof setTimeout> | null = null;
    let midnight: ReturnType<typeof setTimeout> | null = null;

    const check = () => {
      const report = takeDueWeeklyReport();
      if (report !== null) openWeeklyReport(report);
    };
    // One check for the several changes of one action (a meal goes to the log and the
    // planner), made once that action is over.
    const checkSoon = () => {
      if (pending !== null) return;
      pending = setTimeout(() => {
        pending = null;
        check();
      }, 0);
    };
    const armMidnight = () => {
      midnight = setTimeout(() => {
        check();
        armMidnight();
      }, msUntilNextDay(new Date()));
    };
    const onVisibilityChange = () => {
      if (document.visibilityState === "visible") checkSoon();
    };

    check();
    armMidnight();
    const stop = watchWeeklyReportInputs(checkSoon);
    window.addEventListener("focus", checkSoon);
    document.addEventListener("visibilitychange", onVisibilityChange);
    return () => {
      stop();
      window.removeEventListener("focus", checkSoon);
      document.removeEventListener("visibilitychange", onVisibilityChange);
      if (pending !== null) clearTimeout(pending);
      if (midnight !== null) clearTimeout(midnight);
    };
  }, [isReady]);
}
