import { formatFigure } from "../nutrition/metrics/bodyMetrics";
import { ringShare } from "./dashboardFigures";
import { RingGauge } from "./RingGauge";

export interface ProgressRingProps {
  label: string;
  value: number;
  // A dash without a goal.
  goal: number | undefined;
  color: string;
  unit: string;
}

export function ProgressRing({ label, value, goal, color, unit }: ProgressRingProps) {
  return (
    <div className="flex flex-col items-center gap-2">
      <RingGauge share={ringShare(value, goal)} color={color} className="h-28 w-28" label={`${label} ring`}>
        <span className="text-xl font-bold">{formatFigure(value)}</span>
        <span className="text-xs text-gray-400">
          / {formatFigure(goal, goal !== undefined && Number.isInteger(goal) ? 0 : 1)}
          {unit}
        </span>
      </RingGauge>
      <span className="text-sm font-medium text-gray-300">{label}</span>
    </div>
  );
}
