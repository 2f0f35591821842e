// A logged workout as the readers of its burn see it; every other field passes through untouched.
export interface WorkoutEntry {
  caloriesBurned?: unknown;
  [field: string]: unknown;
}
