// The only writers of workoutLog; the workout view and its dialogs call these for the selected day.
import type { WorkoutEntry } from "../records/workouts";
import { rootRecord } from "../store/rootRecords";
import { logWithoutWorkout, logWithWorkout } from "./workoutTransforms";

export function addWorkout(day: string, entry: WorkoutEntry): void {
  rootRecord("workoutLog").set((log) => logWithWorkout(log, day, entry));
}

export function removeWorkout(day: string, id: number): void {
  rootRecord("workoutLog").set((log) => logWithoutWorkout(log, day, id));
}
