import { WORKOUT_BAR } from "./chartColours";
import { workoutFractions } from "./chartScales";
import { ColumnChart } from "./ColumnChart";
import { hoverText, type PeriodLabel } from "./reportWindow";

export interface WorkoutFrequencyChartProps {
  workouts: readonly number[];
  labels: readonly PeriodLabel[];
  isWeekly: boolean;
}

export function WorkoutFrequencyChart({ workouts, labels, isWeekly }: WorkoutFrequencyChartProps) {
  const fractions = workoutFractions(workouts, isWeekly);
  return (
    <ColumnChart
      label={isWeekly ? "Workouts per week" : "Workouts per day"}
      heightClass="h-40"
      columns={workouts.map((count, index) => ({
        key: labels[index].key,
        label: labels[index].axis,
        hover: hoverText(labels[index], `${count} workout(s)`),
        segments: [{ key: "workouts", colour: WORKOUT_BAR, fraction: fractions[index] }],
      }))}
    />
  );
}
