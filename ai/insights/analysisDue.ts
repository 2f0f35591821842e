import { parseDayKey } from "../../core/store/dates";

const DAY_MS = 24 * 60 * 60 * 1000;

// Calendar days between two day keys; rounding absorbs a daylight-saving hour.
export function wholeDaysBetween(from: string, to: string): number {
  return Math.round((parseDayKey(to).getTime() - parseDayKey(from).getTime()) / DAY_MS);
}

// Whether an automatic analysis should run today; anything but "daily" counts as weekly.
export function isAnalysisDue(lastAnalysisDate: string | null | undefined, frequency: string | undefined, today: string): boolean {
  if (!lastAnalysisDate) return true;
  return wholeDaysBetween(lastAnalysisDate, today) >= (frequency === "daily" ? 1 : 7);
}
