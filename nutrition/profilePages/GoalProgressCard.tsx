import type { WeightLog } from "../../core/records/body";
import { Card } from "../../core/ui/Card";
import { goalProgressPercent, goalProjection, type GoalFigures } from "./goalProgress";
import { CardHeader, shownFigure } from "./profileParts";

const DATE_FORMAT: Intl.DateTimeFormatOptions = { year: "numeric", month: "long", day: "numeric" };

export function GoalProgressCard({ figures, weightLog }: { figures: GoalFigures; weightLog: WeightLog }) {
  const percent = goalProgressPercent(figures, weightLog);
  const projection = goalProjection(figures, weightLog, new Date());
  return (
    <Card>
      <CardHeader title="Goal Weight Progress" />
      <div className="flex items-end justify-between">
        <div>
          <p className="text-2xl font-bold">{shownFigure(figures.weight)} kg</p>
          <p className="text-sm text-gray-400">Current</p>
        </div>
        <div className="text-right">
          <p className="text-2xl font-bold text-teal-400">{shownFigure(figures.goalWeight)} kg</p>
          <p className="text-sm text-gray-400">Goal</p>
        </div>
      </div>
      <div
        role="progressbar"
        aria-label="Goal weight progress"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={Math.round(percent)}
        className="mt-3 h-3 overflow-hidden rounded-full bg-gray-700"
      >
        <div className="h-full rounded-full bg-teal-500 transition-[width] duration-500" style={{ width: `${percent}%` }} />
      </div>
      <div className="mt-4 rounded-xl bg-gray-800/60 p-4 text-center">
        <h4 className="text-sm font-semibold text-gray-300">Projected Goal Date</h4>
        {projection.kind === "note" ? (
          <p className="mt-1 text-sm text-gray-400">{projection.text}</p>
        ) : (
          <>
            <p className="mt-1 text-xl font-bold text-teal-400">{projection.date.toLocaleDateString(undefined, DATE_FORMAT)}</p>
            <p className="text-xs text-gray-400">Based on a weekly change of {projection.weeklyChange} kg</p>
          </>
        )}
      </div>
    </Card>
  );
}
