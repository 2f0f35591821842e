import { Plus } from "lucide-react";
import { Card } from "../../core/ui/Card";
import { estimateBurn } from "./burnEstimate";
import type { Exercise } from "./exerciseCatalogue";
import { previewMinutes } from "./workoutDuration";

export interface ExerciseResultsProps {
  results: readonly Exercise[];
  // As typed; the preview follows it.
  durationText: string;
  weight: unknown;
  onAdd: (exercise: Exercise) => void;
}

// The burn preview; a dash when the weight or the duration cannot give a figure.
export function burnPreview(exercise: Exercise, durationText: string, weight: unknown): string {
  const burned = estimateBurn(exercise.caloriesPerKgPerHour, weight, previewMinutes(durationText));
  return `~${burned ?? "—"} kcal`;
}

export function ExerciseResults({ results, durationText, weight, onAdd }: ExerciseResultsProps) {
  return (
    <Card>
      <h3 className="mb-3 text-lg font-semibold">Search Results</h3>
      <ul aria-label="Search Results" className="flex max-h-96 flex-col gap-2 overflow-y-auto pr-1">
        {results.map((exercise) => (
          <li key={exercise.id} className="flex items-center gap-3 rounded-xl bg-gray-800/50 p-3">
            <div className="min-w-0 flex-1">
              <p className="truncate font-medium">{exercise.name}</p>
              <p className="text-sm text-gray-400">{`${exercise.type} • ${exercise.primaryMuscles.join(", ")}`}</p>
            </div>
            <span className="shrink-0 text-sm font-semibold text-orange-300">{burnPreview(exercise, durationText, weight)}</span>
            <button
              type="button"
              aria-label={`Add ${exercise.name}`}
              onClick={() => onAdd(exercise)}
              className="shrink-0 rounded-full bg-green-500 p-2 text-gray-900 transition-colors hover:bg-green-400"
            >
              <Plus className="h-4 w-4" />
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}
