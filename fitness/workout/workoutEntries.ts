import { unescapeHtml } from "../../core/store/escapeHtml";
import type { WorkoutEntry } from "../../core/records/workouts";
import type { Exercise } from "./exerciseCatalogue";

// Every catalogue field but the catalogue's id: the entry has a fresh one, so the same
// exercise twice on one day gives two entries.
export function exerciseEntry(exercise: Exercise, minutes: number, caloriesBurned: number, id: number): WorkoutEntry {
  const { id: _catalogueId, primaryMuscles, ...fields } = exercise;
  return { ...fields, primaryMuscles: [...primaryMuscles], id, duration: minutes, caloriesBurned };
}

const SHOWN_MUSCLES = 3;

// The line under a logged workout's name: its first muscles, else its description.
export function workoutDetailLine(entry: WorkoutEntry): string {
  const minutes = `${entry.duration} minutes`;
  const muscles = entry.primaryMuscles ?? [];
  if (muscles.length > 0) return `${minutes} - ${muscles.slice(0, SHOWN_MUSCLES).join(", ")}`;
  if (entry.description) return `${minutes} - ${unescapeHtml(entry.description)}`;
  return minutes;
}
