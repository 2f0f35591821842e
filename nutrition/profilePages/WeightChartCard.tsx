import type { WeightLog } from "../../core/records/body";
import { formatDate, parseDayKey } from "../../core/store/dates";
import { Card } from "../../core/ui/Card";
import { CardHeader } from "./profileParts";
import { weightChart } from "./weightChart";

const BOX = { width: 800, height: 220, inset: 12 };
const SHORT_DATE: Intl.DateTimeFormatOptions = { month: "short", day: "numeric" };

const shortDate = (day: string) => formatDate(parseDayKey(day), undefined, SHORT_DATE);

// Every logged weighing, drawn as a plain SVG line like the dashboard's rings.
export function WeightChartCard({ weightLog, goalWeight }: { weightLog: WeightLog; goalWeight: number | undefined }) {
  const chart = weightChart(weightLog, goalWeight, BOX);
  const { points } = chart;
  return (
    <Card>
      <CardHeader title="Weight History" />
      {points.length === 0 ? (
        <p className="text-sm text-gray-500">Log your weight in Personal Info to see it here.</p>
      ) : (
        <>
          <div className="flex justify-between text-xs text-gray-400">
            <span>{chart.top} kg</span>
            {chart.goalY !== undefined && <span className="text-teal-400">Goal {goalWeight} kg</span>}
          </div>
          <svg viewBox={`0 0 ${BOX.width} ${BOX.height}`} role="img" aria-label="Weight chart" className="h-auto w-full">
            {chart.goalY !== undefined && (
              <line x1={BOX.inset} x2={BOX.width - BOX.inset} y1={chart.goalY} y2={chart.goalY} stroke="#2dd4bf" strokeDasharray="6 6" strokeOpacity={0.6} />
            )}
            <polyline
              points={points.map(({ x, y }) => `${x},${y}`).join(" ")}
              fill="none"
              stroke="#14b8a6"
              strokeWidth={3}
              strokeLinejoin="round"
              strokeLinecap="round"
            />
            {points.map((point) => (
              <circle key={point.day} cx={point.x} cy={point.y} r={4} fill="#5eead4">
                <title>{`${shortDate(point.day)}: ${point.weight} kg`}</title>
              </circle>
            ))}
          </svg>
          <p className="text-xs text-gray-400">{chart.bottom} kg</p>
          <div className="mt-1 flex justify-between text-xs text-gray-500">
            <span>{shortDate(points[0].day)}</span>
            <span>{shortDate(points[points.length - 1].day)}</span>
          </div>
        </>
      )}
    </Card>
  );
}
