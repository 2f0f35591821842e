// The only writer of the weekly report's marker.
import { rootRecord } from "../../core/store/rootRecords";
import { dueWeeklyReport, type WeeklyReportData } from "./weeklyReport";

// The report due now, with this week's marker stored so it is not shown again; null when
// none is due, and then the marker stays as it was.
export function takeDueWeeklyReport(now: Date = new Date()): WeeklyReportData | null {
  const marker = rootRecord("weeklyReport");
  const due = dueWeeklyReport(now, marker.get(), rootRecord("logData").get(), rootRecord("workoutLog").get());
  if (due === null) return null;
  marker.set((current) => ({ ...current, lastShown: due.marker }));
  return due.report;
}

// Calls `listener` after every change of the food log or the workout log; returns the way to stop.
export function watchWeeklyReportInputs(listener: () => void): () => void {
  const stops = [rootRecord("logData").subscribe(listener), rootRecord("workoutLog").subscribe(listener)];
  return () => stops.forEach((stop) => stop());
}
