import { Trophy } from "lucide-react";
import { parseDayKey } from "../../core/store/dates";
import { Modal } from "../../core/ui/Modal";
import type { WeeklyReportData } from "./weeklyReport";
import { closeWeeklyReport, useWeeklyReportWindow } from "./weeklyReportWindow";

interface WeeklyReportDialogProps {
  report: WeeklyReportData | null;
  isOpen: boolean;
  onClose: () => void;
}

// The Monday that starts the week, in the user's own date format.
const weeklyReportTitle = (weekOf: string) => `Weekly Report: ${parseDayKey(weekOf).toLocaleDateString()}`;

function Tile({ value, label }: { value: number; label: string }) {
  return (
    <div className="rounded-xl border border-gray-700 bg-gray-800/70 px-3 py-4">
      <p className="text-3xl font-bold text-teal-300">{value}</p>
      <p className="mt-1 text-sm text-gray-400">{label}</p>
    </div>
  );
}

export function WeeklyReportDialog({ report, isOpen, onClose }: WeeklyReportDialogProps) {
  if (report === null) return null;
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={weeklyReportTitle(report.weekOf)}>
      <div className="flex flex-col items-center gap-4 py-2 text-center">
        <Trophy aria-hidden="true" className="h-16 w-16 text-yellow-400" />
        <h3 className="text-2xl font-bold">Great Job Last Week!</h3>
        <p className="text-gray-300">Here&apos;s a summary of your achievements.</p>
        <div className="grid w-full grid-cols-2 gap-3">
          <Tile value={report.avgCalories} label="Avg. Daily Calories" />
          <Tile value={report.totalWorkouts} label="Total Workouts" />
        </div>
        <p className="text-gray-300">Keep up the fantastic work this week. Consistency is key to reaching your goals!</p>
        <button
          type="button"
          onClick={onClose}
          className="w-full rounded-lg bg-teal-500 px-4 py-2 font-semibold text-white transition-colors hover:bg-teal-600"
        >
          Got it!
        </button>
      </div>
    </Modal>
  );
}

// Drawn by the shell for the whole run; shows the report the check opened.
export function WeeklyReportWindow() {
  const { report, isOpen } = useWeeklyReportWindow();
  return <WeeklyReportDialog report={report} isOpen={isOpen} onClose={closeWeeklyReport} />;
}
