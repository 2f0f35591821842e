import { useState } from "react";
import { Activity, Sparkles } from "lucide-react";
import { removeWorkout } from "../../core/dayLog/workoutOperations";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { NumberField } from "../../core/ui/NumberField";
import { AiWorkoutDialog } from "./AiWorkoutDialog";
import type { Exercise } from "./exerciseCatalogue";
import { ExerciseResults } from "./ExerciseResults";
import { FitnessImportDialog } from "./FitnessImportDialog";
import { TodaysWorkouts } from "./TodaysWorkouts";
import { useExerciseSearch } from "./useExerciseSearch";
import { DURATION_RANGE } from "./workoutDuration";
import { logExercise } from "./workoutLogOperations";

const field =
  "rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";
const headerButton = "flex items-center gap-2 rounded-lg px-3 py-2 text-sm font-semibold transition-colors";

export function WorkoutView({ viewKey, currentDate, workoutDuration, setWorkoutDuration }: ViewProps) {
  const workoutLog = useRecordValue("workoutLog");
  const weight = useRecordValue("profile").weight;
  const search = useExerciseSearch();
  const [isAiOpen, setAiOpen] = useState(false);
  const [isImportOpen, setImportOpen] = useState(false);

  const add = (exercise: Exercise) => {
    const outcome = logExercise(currentDate, exercise, workoutDuration, weight);
    showOutcome(outcome);
    // A refused add keeps the search, so the person can fix the duration and try again.
    if (!isRefused(outcome)) search.clear();
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <Card className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center justify-between gap-3">
          <h3 className="text-lg font-semibold">Log an Exercise</h3>
          <div className="flex flex-wrap gap-2">
            <button type="button" onClick={() => setAiOpen(true)} className={`${headerButton} bg-purple-600 text-white hover:bg-purple-500`}>
              <Sparkles className="h-4 w-4" />
              Log with AI
            </button>
            <button type="button" onClick={() => setImportOpen(true)} className={`${headerButton} bg-gray-700 text-gray-100 hover:bg-gray-600`}>
              <Activity className="h-4 w-4 text-rose-400" />
              Import Fitness Data
            </button>
          </div>
        </div>
        <div className="flex items-start gap-3">
          <input
            type="text"
            aria-label="Exercise name"
            placeholder="Search for exercise..."
            value={search.text}
            onChange={(event) => search.type(event.target.value)}
            className={`${field} w-2/3`}
          />
          <NumberField
            label="Duration (min)"
            placeholder="Duration (min)"
            value={workoutDuration}
            range={DURATION_RANGE}
            onChange={(text) => setWorkoutDuration(text)}
            wrapperClassName="flex w-1/3 min-w-0 flex-col gap-1"
            className={`${field} w-full`}
          />
        </div>
      </Card>

      {search.isPending && <p className="text-sm text-teal-300">Searching...</p>}
      {search.results.length > 0 && (
        <ExerciseResults results={search.results} durationText={workoutDuration} weight={weight} onAdd={add} />
      )}

      <TodaysWorkouts workouts={workoutLog[currentDate] ?? []} onRemove={(id) => removeWorkout(currentDate, id)} />

      <AiWorkoutDialog
        isOpen={isAiOpen}
        onClose={() => setAiOpen(false)}
        day={currentDate}
        durationText={workoutDuration}
        weight={weight}
      />
      <FitnessImportDialog isOpen={isImportOpen} onClose={() => setImportOpen(false)} day={currentDate} />
    </section>
  );
}
