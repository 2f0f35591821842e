import { WEIGHT_PROGRESS_LINE } from "./chartColours";
import type { WeightHistory } from "./weightSeries";

// Two decimals at most, without trailing zeros.
const shownWeight = (weight: number) => String(Number(weight.toFixed(2)));

export function WeightProgressChart({ history }: { history: WeightHistory }) {
  if (history.kind === "tooFew") return <p className="py-10 text-center text-gray-400">Log your weight for at least two days to see a chart.</p>;
  if (history.kind === "stable") return <p className="py-10 text-center text-gray-400">Weight has been stable.</p>;
  return (
    <div className="flex flex-col gap-2">
      <svg viewBox="0 0 100 100" preserveAspectRatio="none" className="h-48 w-full" role="img" aria-label="Weight history">
        <polyline
          points={history.points.map(({ x, y }) => `${x},${y}`).join(" ")}
          fill="none"
          stroke={WEIGHT_PROGRESS_LINE}
          strokeWidth="2"
          strokeLinejoin="round"
          // The box is stretched to the card; the line keeps its width.
          vectorEffect="non-scaling-stroke"
        />
      </svg>
      <div className="flex justify-between text-sm text-gray-400">
        <span aria-label="Lowest weight">{shownWeight(history.lowest)} kg</span>
        <span aria-label="Highest weight">{shownWeight(history.highest)} kg</span>
      </div>
    </div>
  );
}
