import { useSyncExternalStore } from "react";
import type { WeeklyReportData } from "./weeklyReport";

// The report shown this run and whether its window is open. The check (a shell hook)
// opens it, the window drawn by the shell closes it; the data stays until the program
// ends, so closing only hides it.
export interface WeeklyReportWindowState {
  report: WeeklyReportData | null;
  isOpen: boolean;
}

let state: WeeklyReportWindowState = { report: null, isOpen: false };
const listeners = new Set<() => void>();

function setState(next: WeeklyReportWindowState): void {
  state = next;
  listeners.forEach((listener) => listener());
}

export function openWeeklyReport(report: WeeklyReportData): void {
  setState({ report, isOpen: true });
}

export function closeWeeklyReport(): void {
  if (state.isOpen) setState({ ...state, isOpen: false });
}

export const weeklyReportWindow = {
  get: (): WeeklyReportWindowState => state,
  subscribe(listener: () => void): () => void {
    listeners.add(listener);
    return () => listeners.delete(listener);
  },
};

export function useWeeklyReportWindow(): WeeklyReportWindowState {
  return useSyncExternalStore(weeklyReportWindow.subscribe, weeklyReportWindow.get, weeklyReportWindow.get);
}
