import type { ViewKey } from "./viewKeys";

// What the shell hands every view. Records are not passed: views read them with
// useRecordValue and change them through their family's operations module; they tell
// the outcome with showToast / showOutcome themselves.
export interface ViewProps {
  viewKey: ViewKey;
  // The day that day-based views show and edit ("YYYY-MM-DD").
  currentDate: string;
  // Naming a settings section opens the settings view at it.
  setView: (viewKey: string, settingsSection?: string) => void;
  // The section the settings view opens at; absent means its usual start.
  settingsSection?: string;
  setCurrentDate: (dayKey: string) => void;
  // Kept by the shell so the workout view's duration field survives view changes.
  // Held as typed (minutes), so an emptied field stays empty.
  workoutDuration: string;
  setWorkoutDuration: (text: string) => void;
}
