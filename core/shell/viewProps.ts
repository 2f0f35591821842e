import type { ViewKey } from "./viewKeys";

// What the shell hands every view. Records are not passed: views read them with
// useRecordValue and change them through their family's operations module; they tell
// the outcome with showToast / showOutcome themselves.
export interface ViewProps {
  viewKey: ViewKey;
  // The day that day-based views show and edit ("YYYY-MM-DD").
  currentDate: string;
  setView: (viewKey: string) => void;
  setCurrentDate: (dayKey: string) => void;
  // Kept by the shell so the workout view's duration field survives view changes.
  workoutDuration: number;
  setWorkoutDuration: (minutes: number) => void;
}
