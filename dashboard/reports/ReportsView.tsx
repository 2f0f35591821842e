import { useMemo, useState, type ReactNode } from "react";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { CalorieIntakeChart } from "./CalorieIntakeChart";
import { IntakeWeightChart } from "./IntakeWeightChart";
import { MacroConsistencyChart } from "./MacroConsistencyChart";
import { macroSplit } from "./macroScores";
import { MacroSplitChart } from "./MacroSplitChart";
import { MealTypeChart } from "./MealTypeChart";
import { mealTypeShares } from "./mealTypeShares";
import { RangeChoice } from "./RangeChoice";
import { periodGoalDays, rangeTitles, reportPeriods, type ReportRangeKey } from "./reportRange";
import { periodLabels, reportColumns } from "./reportWindow";
import { periodWeights, sortedWeightDays, weightHistory } from "./weightSeries";
import { WeightProgressChart } from "./WeightProgressChart";
import { WorkoutFrequencyChart } from "./WorkoutFrequencyChart";

// Labels that fit under the combined chart (its texts shrink with a narrow card), under
// a full-width chart, and under one a third as wide.
const COMBINED_LABELS = 8;
const WIDE_LABELS = 10;
const NARROW_LABELS = 4;
// The calorie scale of a day's column when neither intake nor a goal gives one.
const EMPTY_DAY_TOP = 3000;

interface ChartCardProps {
  title: string;
  note?: string;
  // Column charts side by side sit on one line whatever their titles' length.
  isBottomAligned?: boolean;
  children: ReactNode;
}

function ChartCard({ title, note, isBottomAligned = false, children }: ChartCardProps) {
  return (
    <Card aria-label={title} className="flex flex-col">
      <h3 className={`text-lg font-bold ${note ? "" : "mb-4"}`}>{title}</h3>
      {note && <p className="mb-4 text-xs text-gray-400">{note}</p>}
      <div className={`flex flex-1 flex-col ${isBottomAligned ? "justify-end" : "justify-center"}`}>{children}</div>
    </Card>
  );
}

// Charts of the range ending today (never the shell's selected day) and of the whole
// weight history. Only the range's days are read, and each figure is worked out again
// only when its own inputs change. The range is kept while the view is open.
export function ReportsView({ viewKey }: ViewProps) {
  const logData = useRecordValue("logData");
  const workoutLog = useRecordValue("workoutLog");
  const weightLog = useRecordValue("weightLog");
  const goals = useRecordValue("goals");
  const profileWeight = useRecordValue("profile").weight;
  const [range, setRange] = useState<ReportRangeKey>("days7");
  const today = todayKey();

  const periods = useMemo(() => reportPeriods(range, today), [range, today]);
  const isWeekly = range === "year";
  const columns = useMemo(() => reportColumns(periods, logData, workoutLog, goals), [periods, logData, workoutLog, goals]);
  const combinedLabels = useMemo(() => periodLabels(periods, range, COMBINED_LABELS).map(({ axis }) => axis), [periods, range]);
  const wideLabels = useMemo(() => periodLabels(periods, range, WIDE_LABELS), [periods, range]);
  const narrowLabels = useMemo(() => periodLabels(periods, range, NARROW_LABELS), [periods, range]);
  const mealShares = useMemo(() => mealTypeShares(logData, periods.flatMap(({ days }) => days)), [logData, periods]);
  const weightDays = useMemo(() => sortedWeightDays(weightLog), [weightLog]);
  const weights = useMemo(() => periodWeights(weightLog, weightDays, periods, profileWeight), [weightLog, weightDays, periods, profileWeight]);
  const history = useMemo(() => weightHistory(weightLog, weightDays), [weightLog, weightDays]);
  const split = useMemo(() => {
    const sum = (pick: (column: (typeof columns)[number]) => number) => columns.reduce((total, column) => total + pick(column), 0);
    return macroSplit(
      sum((column) => column.protein),
      sum((column) => column.carbs),
      sum((column) => column.fat),
    );
  }, [columns]);

  const titles = rangeTitles(range);
  const goalDays = periodGoalDays(range);
  const columnGoal = goals.calories === undefined ? undefined : goals.calories * goalDays;
  const calories = useMemo(() => columns.map((column) => column.calories), [columns]);

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex justify-end">
        <RangeChoice range={range} onChange={setRange} />
      </div>

      <ChartCard title={titles.intakeVsWeight} note={isWeekly ? "Calories per week; the weight each week ended with." : undefined}>
        <IntakeWeightChart
          label="Calories and weight"
          calories={calories}
          weights={weights}
          labels={combinedLabels}
          calorieGoal={columnGoal}
          emptyTop={EMPTY_DAY_TOP * goalDays}
        />
      </ChartCard>

      <div className="grid gap-6 lg:grid-cols-2">
        <ChartCard title="Meal Type Distribution">
          <MealTypeChart shares={mealShares} emptyText={titles.noMealData} />
        </ChartCard>
        <ChartCard title="Weight Progress">
          <WeightProgressChart history={history} />
        </ChartCard>
      </div>

      <div className="grid gap-6 lg:grid-cols-3">
        <ChartCard title={titles.macroSplit}>
          <MacroSplitChart shares={split} />
        </ChartCard>
        <ChartCard title="Workout Frequency" isBottomAligned note={isWeekly ? "Workouts per week." : undefined}>
          <WorkoutFrequencyChart workouts={columns.map((column) => column.workouts)} labels={narrowLabels} isWeekly={isWeekly} />
        </ChartCard>
        <ChartCard title="Macro Consistency" isBottomAligned note={isWeekly ? "Each week's average of its daily scores." : undefined}>
          <MacroConsistencyChart scores={columns.map((column) => column.scores)} labels={narrowLabels} isWeekly={isWeekly} />
        </ChartCard>
      </div>

      <ChartCard title={titles.calorieIntake}>
        <CalorieIntakeChart calories={calories} labels={wideLabels} goal={columnGoal} isWeekly={isWeekly} />
      </ChartCard>
    </section>
  );
}
