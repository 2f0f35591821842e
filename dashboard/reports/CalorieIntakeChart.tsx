import { CALORIE_BAR, GOAL_LINE } from "./chartColours";
import { calorieTop, fractionOf } from "./chartScales";
import { ColumnChart } from "./ColumnChart";
import { hoverText, type PeriodLabel } from "./reportWindow";

export interface CalorieIntakeChartProps {
  calories: readonly number[];
  labels: readonly PeriodLabel[];
  // What one column aims at (a week's column: seven days' goal).
  goal: number | undefined;
  isWeekly: boolean;
}

// Bars against the larger of the goal and the busiest column, with headroom. With a goal
// of 0 (or none) and nothing eaten the scale is empty: no bars and no goal line.
export function CalorieIntakeChart({ calories, labels, goal, isWeekly }: CalorieIntakeChartProps) {
  const top = calorieTop(calories, goal);
  const goalFraction = goal !== undefined && goal > 0 ? fractionOf(goal, top) : 0;
  return (
    <ColumnChart
      label={isWeekly ? "Calories per week" : "Calories per day"}
      heightClass="h-48"
      isAnimated
      line={{ fraction: goalFraction, caption: "Goal", colour: GOAL_LINE }}
      columns={calories.map((value, index) => ({
        key: labels[index].key,
        label: labels[index].axis,
        hover: hoverText(labels[index], `${Math.round(value)} kcal`),
        segments: [{ key: "calories", colour: CALORIE_BAR, fraction: fractionOf(value, top) }],
      }))}
    />
  );
}
