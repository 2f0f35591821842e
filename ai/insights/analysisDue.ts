import { daysBetween } from "../../core/dayLog/dayKeys";

// Whether an automatic analysis should run today; anything but "daily" counts as weekly.
export function isAnalysisDue(lastAnalysisDate: string | null | undefined, frequency: string | undefined, today: string): boolean {
  if (!lastAnalysisDate) return true;
  return daysBetween(lastAnalysisDate, today) >= (frequency === "daily" ? 1 : 7);
}
