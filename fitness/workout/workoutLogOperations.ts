// The workout view's three ways in; each adds through the day's workout operations and
// says how it went.
import { newEntryId } from "../../core/dayLog/logData";
import { addWorkout } from "../../core/dayLog/workoutOperations";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { AI_FORMAT_MESSAGE, aiWorkoutEntry, parseAiWorkoutReply } from "./aiWorkout";
import { estimateBurn } from "./burnEstimate";
import type { Exercise } from "./exerciseCatalogue";
import { fitnessImportEntry, type FitnessFields } from "./fitnessImport";
import { catalogueDuration } from "./workoutDuration";
import { exerciseEntry } from "./workoutEntries";

export const NO_WEIGHT_MESSAGE = "Set your weight in Personal Info to estimate calories.";

// `weight` is the profile's, as stored.
export function logExercise(day: string, exercise: Exercise, durationText: string, weight: unknown): Outcome {
  const duration = catalogueDuration(durationText);
  if (!duration.ok) return refused(duration.message);
  const burned = estimateBurn(exercise.caloriesPerKgPerHour, weight, duration.minutes);
  if (burned === undefined) return refused(NO_WEIGHT_MESSAGE);
  addWorkout(day, exerciseEntry(exercise, duration.minutes, burned, newEntryId()));
  return succeeded(`${exercise.name} added!`);
}

// `minutes` as checked before the request was sent.
export function logAiWorkout(day: string, reply: string, description: string, minutes: number): Outcome {
  const estimate = parseAiWorkoutReply(reply);
  if (!estimate) {
    console.error("Failed to parse AI response:", reply);
    return refused(AI_FORMAT_MESSAGE);
  }
  addWorkout(day, aiWorkoutEntry(estimate, description, minutes, newEntryId()));
  return succeeded("AI workout logged!");
}

export function logFitnessImport(day: string, fields: FitnessFields): Outcome {
  const imported = fitnessImportEntry(fields, newEntryId());
  if (!imported.ok) return refused(imported.message);
  addWorkout(day, imported.entry);
  return succeeded("Fitness data imported successfully!");
}
