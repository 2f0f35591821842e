import { Trash2 } from "lucide-react";
import type { WorkoutEntry } from "../../core/records/workouts";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { workoutDetailLine } from "./workoutEntries";

export interface TodaysWorkoutsProps {
  workouts: readonly WorkoutEntry[];
  onRemove: (id: number) => void;
}

// Titled "Today's Workouts" whichever day is selected.
export function TodaysWorkouts({ workouts, onRemove }: TodaysWorkoutsProps) {
  return (
    <Card>
      <h3 className="mb-3 text-lg font-semibold">Today's Workouts</h3>
      {workouts.length === 0 ? (
        <p className="text-gray-400">No workouts logged for this day.</p>
      ) : (
        <ul aria-label="Today's Workouts" className="flex max-h-[28rem] flex-col gap-2 overflow-y-auto pr-1">
          {workouts.map((workout, index) => {
            const name = unescapeHtml(workout.name);
            return (
              // Ids are unique within a day, but a hand-edited backup may repeat one.
              <li key={`${workout.id}-${index}`} className="flex items-center gap-3 rounded-xl bg-gray-800/50 p-3">
                <div className="min-w-0 flex-1">
                  <p className="truncate font-medium">{name}</p>
                  <p className="truncate text-sm text-gray-400">{workoutDetailLine(workout)}</p>
                </div>
                <span className="shrink-0 font-semibold text-orange-300">{`${workout.caloriesBurned} kcal`}</span>
                <button
                  type="button"
                  aria-label={`Remove ${name}`}
                  onClick={() => onRemove(workout.id)}
                  className="shrink-0 rounded-full bg-red-500/20 p-2 text-red-300 transition-colors hover:bg-red-500/40 hover:text-red-200"
                >
                  <Trash2 className="h-4 w-4" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
