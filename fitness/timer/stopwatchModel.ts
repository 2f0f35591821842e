// The stopwatch as a pure function of a monotonic clock: every reading is now − base,
// so a late or skipped tick never loses time, it only shows the time later.

export interface Lap {
  id: number;
  // Milliseconds since the previous lap (or the start).
  time: number;
}

export interface StopwatchState {
  elapsed: number;
  running: boolean;
  // The clock moment elapsed counts from; meaningful only while running.
  base: number;
  // Newest first.
  laps: readonly Lap[];
  // Elapsed at the last lap.
  lapMark: number;
}

export const initialStopwatch: StopwatchState = { elapsed: 0, running: false, base: 0, laps: [], lapMark: 0 };

export function sampleStopwatch(state: StopwatchState, now: number): StopwatchState {
  return state.running ? { ...state, elapsed: now - state.base } : state;
}

// A later start continues from the time shown.
export function startStopwatch(state: StopwatchState, now: number): StopwatchState {
  return state.running ? state : { ...state, running: true, base: now - state.elapsed };
}

export function stopStopwatch(state: StopwatchState, now: number): StopwatchState {
  return state.running ? { ...sampleStopwatch(state, now), running: false } : state;
}

// Read at the moment of the press, not at the last tick.
export function lapStopwatch(state: StopwatchState, now: number, id: number): StopwatchState {
  if (!state.running) return state;
  const at = sampleStopwatch(state, now);
  return { ...at, laps: [{ id, time: at.elapsed - at.lapMark }, ...at.laps], lapMark: at.elapsed };
}

export function resetStopwatch(): StopwatchState {
  return initialStopwatch;
}
