// Pure changes of the workout log; workoutOperations applies them to the stored record.
import type { WorkoutEntry, WorkoutLog } from "../records/workouts";

export function logWithWorkout(log: WorkoutLog, day: string, entry: WorkoutEntry): WorkoutLog {
  return { ...log, [day]: [...(log[day] ?? []), entry] };
}

// Every entry of the day with that id goes. A day that loses its last entry keeps an
// empty list; the log is unchanged (the same object) when nothing matched, so nothing is written.
export function logWithoutWorkout(log: WorkoutLog, day: string, id: number): WorkoutLog {
  const entries = log[day];
  if (!entries) return log;
  const kept = entries.filter((entry) => entry.id !== id);
  return kept.length === entries.length ? log : { ...log, [day]: kept };
}
