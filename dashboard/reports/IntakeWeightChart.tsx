import { AXIS_TEXT, CALORIE_BAR, GRID_LINE, WEIGHT_LINE } from "./chartColours";
import { calorieTop, finiteOr, fractionOf, spreadX, weightAxis, weightFraction } from "./chartScales";

export interface IntakeWeightChartProps {
  // One entry per column, oldest first.
  calories: readonly number[];
  weights: readonly (number | undefined)[];
  labels: readonly string[];
  calorieGoal: number | undefined;
  // The calorie scale when neither intake nor a goal gives one.
  emptyTop: number;
  label: string;
}

const WIDTH = 600;
const HEIGHT = 400;
const MARGIN = { top: 20, right: 50, bottom: 30, left: 50 };
const PLOT_WIDTH = WIDTH - MARGIN.left - MARGIN.right;
const PLOT_HEIGHT = HEIGHT - MARGIN.top - MARGIN.bottom;
const PLOT_BOTTOM = MARGIN.top + PLOT_HEIGHT;

const GRID_FRACTIONS = [0, 0.25, 0.5, 0.75, 1];
const WEIGHT_FRACTIONS = [0, 0.5, 1];

const yAt = (fraction: number) => PLOT_BOTTOM - finiteOr(fraction, 0) * PLOT_HEIGHT;

// Calorie bars on the left scale and the weight carried through the days on the right,
// in a 600 by 400 box scaled to the card.
export function IntakeWeightChart({ calories, weights, labels, calorieGoal, emptyTop, label }: IntakeWeightChartProps) {
  const count = calories.length;
  const top = calorieTop(calories, calorieGoal) || emptyTop;
  const axis = weightAxis(weights);
  const barWidth = PLOT_WIDTH / Math.max(1, count) / 2;
  const xAt = (index: number) => MARGIN.left + spreadX(index, count, PLOT_WIDTH);
  const points = axis
    ? weights.flatMap((weight, index) => (weight === undefined ? [] : [{ x: xAt(index), y: yAt(weightFraction(weight, axis)), weight }]))
    : [];
  return (
    <svg viewBox={`0 0 ${WIDTH} ${HEIGHT}`} className="h-auto w-full" role="img" aria-label={label}>
      <g fontSize="10" fill={AXIS_TEXT}>
        <text x={MARGIN.left} y={10} textAnchor="middle">
          Kcal
        </text>
        <text x={WIDTH - MARGIN.right} y={10} textAnchor="middle">
          Kg
        </text>
      </g>
      {GRID_FRACTIONS.map((fraction) => (
        <line key={fraction} x1={MARGIN.left} x2={WIDTH - MARGIN.right} y1={yAt(fraction)} y2={yAt(fraction)} stroke={GRID_LINE} strokeDasharray="2 2" />
      ))}
      <g data-series="calories">
        {calories.map((value, index) => {
          const height = fractionOf(value, top) * PLOT_HEIGHT;
          return (
            <rect
              key={index}
              data-calories={Math.round(finiteOr(value, 0))}
              x={xAt(index) - barWidth / 2}
              y={PLOT_BOTTOM - height}
              width={barWidth}
              height={height}
              fill={CALORIE_BAR}
              fillOpacity={0.6}
            />
          );
        })}
      </g>
      {points.length > 0 && (
        <g data-series="weight">
          <polyline points={points.map(({ x, y }) => `${x},${y}`).join(" ")} fill="none" stroke={WEIGHT_LINE} strokeWidth="2" />
          {points.map(({ x, y, weight }, index) => (
            <circle key={index} data-weight={weight} cx={x} cy={y} r="3" fill={WEIGHT_LINE} />
          ))}
        </g>
      )}
      <g fontSize="10" fill={AXIS_TEXT} data-axis="calories">
        {GRID_FRACTIONS.map((fraction) => (
          <text key={fraction} x={MARGIN.left - 5} y={yAt(fraction)} textAnchor="end" dominantBaseline="middle">
            {Math.round(top * fraction)}
          </text>
        ))}
      </g>
      {axis && (
        <g fontSize="10" fill={AXIS_TEXT} data-axis="weight">
          {WEIGHT_FRACTIONS.map((fraction) => (
            <text key={fraction} x={WIDTH - MARGIN.right + 5} y={yAt(fraction)} textAnchor="start" dominantBaseline="middle">
              {(axis.bottom + fraction * (axis.top - axis.bottom)).toFixed(1)}
            </text>
          ))}
        </g>
      )}
      <g fontSize="10" fill={AXIS_TEXT} data-axis="days">
        {labels.map((text, index) =>
          text ? (
            <text key={index} x={xAt(index)} y={PLOT_BOTTOM + 18} textAnchor="middle">
              {text}
            </text>
          ) : null,
        )}
      </g>
    </svg>
  );
}
