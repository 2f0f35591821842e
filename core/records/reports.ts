import { objectReader, textOrNull, withFields, type RecordSpec } from "./recordSpec";

export interface WeeklyReport {
  // Day key of the Monday of the week in which the report was last shown.
  lastShown: string | null;
}

const defaultWeeklyReport = (): WeeklyReport => ({ lastShown: null });

export const weeklyReportRecord: RecordSpec<WeeklyReport> = {
  defaultValue: defaultWeeklyReport,
  read: objectReader(defaultWeeklyReport, (stored) => withFields(stored, { lastShown: textOrNull(stored.lastShown) })),
};
