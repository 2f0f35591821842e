import { exerciseCatalogue, type Exercise } from "./exerciseCatalogue";

// Exercises whose name contains the text, ignoring case, in catalogue order.
export function searchExercises(text: string, catalogue: readonly Exercise[] = exerciseCatalogue): Exercise[] {
  const wanted = text.toLowerCase();
  return catalogue.filter((exercise) => exercise.name.toLowerCase().includes(wanted));
}
