import { macroColours } from "./chartColours";
import { ColumnChart } from "./ColumnChart";
import type { MacroScores } from "./macroScores";
import { hoverText, type PeriodLabel } from "./reportWindow";

export interface MacroConsistencyChartProps {
  scores: readonly MacroScores[];
  labels: readonly PeriodLabel[];
  isWeekly: boolean;
}

// Three perfect scores fill a column: each macro stacks a third of its score, fat at the
// bottom and protein on top.
export function MacroConsistencyChart({ scores, labels, isWeekly }: MacroConsistencyChartProps) {
  return (
    <ColumnChart
      label={isWeekly ? "Macro scores per week" : "Macro scores per day"}
      heightClass="h-40"
      columns={scores.map((score, index) => ({
        key: labels[index].key,
        label: labels[index].axis,
        hover: hoverText(labels[index], `P:${Math.round(score.protein)}% C:${Math.round(score.carbs)}% F:${Math.round(score.fat)}%`),
        segments: [
          { key: "fat", colour: macroColours.fat, fraction: score.fat / 300 },
          { key: "carbs", colour: macroColours.carbs, fraction: score.carbs / 300 },
          { key: "protein", colour: macroColours.protein, fraction: score.protein / 300 },
        ],
      }))}
    />
  );
}
