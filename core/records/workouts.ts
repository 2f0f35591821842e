import {
  dayReader,
  listReader,
  numberOr,
  objectReader,
  optionalNumber,
  optionalText,
  optionalTextList,
  textIdOr,
  textOr,
  withFields,
  type RecordSpec,
} from "./recordSpec";

// One logged workout: from the exercise catalogue, the AI or fitness data.
export interface WorkoutEntry {
  // Unique within the log; an entry without one is numbered by its position, which no
  // real id (a time in ms) can equal.
  id: number;
  name: string;
  // Minutes.
  duration: number;
  // Whole kcal.
  caloriesBurned: number;
  // The catalogue's type, "AI Logged" or "Fitness Data".
  type?: string;
  description?: string;
  // Copied from the catalogue with entries taken from it.
  caloriesPerKgPerHour?: number;
  primaryMuscles?: string[];
  // Entries copied from the catalogue or written by other features carry more.
  [field: string]: unknown;
}

// Each day's workouts in the order they were added, by day key.
export type WorkoutLog = Record<string, WorkoutEntry[]>;

export interface WorkoutPlanDay {
  // 1-based position in the schedule.
  day: number;
  focus: string;
  // Empty on a rest day.
  exercises: string[];
  // Days that passed through the editor carry one.
  id?: number;
}

export interface WorkoutPlan {
  // "custom-{ms}" for the editor, "custom-ai-{ms}" for the AI.
  id: string;
  name: string;
  description: string;
  // Average minutes per workout; absent on plans written in the editor.
  duration?: number;
  days?: number;
  schedule: WorkoutPlanDay[];
}

export interface ActiveWorkoutPlan {
  planId?: string;
  // Day key of the day the plan was started.
  startDate?: string;
}

const readWorkoutEntries = listReader(
  (stored, index): WorkoutEntry =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      name: textOr(stored.name, ""),
      duration: numberOr(stored.duration, 0),
      caloriesBurned: numberOr(stored.caloriesBurned, 0),
      type: optionalText(stored.type),
      description: optionalText(stored.description),
      caloriesPerKgPerHour: optionalNumber(stored.caloriesPerKgPerHour),
      primaryMuscles: optionalTextList(stored.primaryMuscles),
    }),
);

const readPlanDays = listReader(
  (stored, index): WorkoutPlanDay =>
    withFields(stored, {
      day: numberOr(stored.day, index + 1),
      focus: textOr(stored.focus, ""),
      exercises: optionalTextList(stored.exercises) ?? [],
      id: optionalNumber(stored.id),
    }),
);

export const workoutLogRecord: RecordSpec<WorkoutLog> = {
  defaultValue: () => ({}),
  read: dayReader((day) => (Array.isArray(day) ? readWorkoutEntries(day) : undefined)),
  byDay: true,
};

export const customWorkoutPlansRecord: RecordSpec<WorkoutPlan[]> = {
  defaultValue: () => [],
  read: listReader((stored, index) =>
    withFields(stored, {
      id: textIdOr(stored.id, `custom-${index}`),
      name: textOr(stored.name, ""),
      description: textOr(stored.description, ""),
      duration: optionalNumber(stored.duration),
      days: optionalNumber(stored.days),
      schedule: readPlanDays(stored.schedule),
    }),
  ),
};

const noActivePlan = (): ActiveWorkoutPlan | null => null;

export const activeWorkoutPlanRecord: RecordSpec<ActiveWorkoutPlan | null> = {
  defaultValue: noActivePlan,
  read: objectReader(noActivePlan, (stored) =>
    withFields(stored, { planId: optionalText(stored.planId), startDate: optionalText(stored.startDate) }),
  ),
};
