import type { ShellState } from "./shellState";
import type { ShellActions } from "./useShellState";
import type { ViewKey } from "./viewKeys";
import type { ViewProps } from "./viewProps";

// What every view is handed, whichever layout it is drawn in.
export function shellViewProps(viewKey: ViewKey, state: ShellState, actions: ShellActions): ViewProps {
  return {
    viewKey,
    currentDate: state.currentDate,
    setView: actions.setView,
    ...(state.settingsSection === null ? {} : { settingsSection: state.settingsSection }),
    setCurrentDate: actions.setCurrentDate,
    workoutDuration: state.workoutDuration,
    setWorkoutDuration: actions.setWorkoutDuration,
  };
}
