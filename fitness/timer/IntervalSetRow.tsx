import { ChevronDown, Trash2 } from "lucide-react";
import type { IntervalSet } from "./intervalModel";

export interface IntervalSetRowProps {
  set: IntervalSet;
  position: number;
  isExpanded: boolean;
  onToggle: () => void;
  onRemove: () => void;
}

export function IntervalSetRow({ set, position, isExpanded, onToggle, onRemove }: IntervalSetRowProps) {
  const isDone = set.completedReps === set.reps;
  const title = `Set ${position}: ${set.reps} x ${set.duration}s`;
  return (
    <li className="flex items-stretch gap-3 rounded-lg bg-gray-800/60 p-2">
      <span aria-hidden="true" data-done={isDone} className={`w-1 shrink-0 rounded-full ${isDone ? "bg-green-500" : "bg-gray-600"}`} />
      <div className="min-w-0 flex-1">
        <button type="button" aria-expanded={isExpanded} onClick={onToggle} className="flex w-full items-center gap-2 text-left text-sm font-medium text-gray-100">
          <span>{title}</span>
          <ChevronDown aria-hidden="true" className={`h-4 w-4 text-gray-400 transition-transform ${isExpanded ? "rotate-180" : ""}`} />
        </button>
        {isExpanded && (
          <div className="mt-2 flex flex-col gap-1.5">
            <span className="text-xs text-gray-400">
              Reps: {set.completedReps} / {set.reps}
            </span>
            <div
              role="progressbar"
              aria-label={`${title} progress`}
              aria-valuemin={0}
              aria-valuemax={set.reps}
              aria-valuenow={set.completedReps}
              className="h-1.5 overflow-hidden rounded-full bg-gray-700"
            >
              <div className="h-full rounded-full bg-teal-500 transition-all" style={{ width: `${(set.completedReps / set.reps) * 100}%` }} />
            </div>
          </div>
        )}
      </div>
      <button
        type="button"
        aria-label={`Remove set ${position}`}
        onClick={onRemove}
        className="self-center rounded-md p-1.5 text-gray-400 transition-colors hover:bg-red-500/10 hover:text-red-400"
      >
        <Trash2 className="h-4 w-4" />
      </button>
    </li>
  );
}
