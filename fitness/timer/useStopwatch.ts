import { useEffect, useMemo, useState } from "react";
import { initialStopwatch, lapStopwatch, resetStopwatch, sampleStopwatch, startStopwatch, stopStopwatch, type StopwatchState } from "./stopwatchModel";

// Redraw step while running; the reading itself comes from the clock, not from counting.
export const STOPWATCH_TICK_MS = 10;

export interface StopwatchActions {
  start(): void;
  stop(): void;
  lap(): void;
  reset(): void;
}

export function useStopwatch(): [StopwatchState, StopwatchActions] {
  const [state, setState] = useState(initialStopwatch);

  useEffect(() => {
    if (!state.running) return;
    const timer = setInterval(() => {
      const now = performance.now();
      setState((s) => sampleStopwatch(s, now));
    }, STOPWATCH_TICK_MS);
    return () => clearInterval(timer);
  }, [state.running]);

  const actions = useMemo<StopwatchActions>(() => {
    const at = (change: (s: StopwatchState, now: number) => StopwatchState) => {
      const now = performance.now();
      setState((s) => change(s, now));
    };
    return {
      start: () => at(startStopwatch),
      stop: () => at(stopStopwatch),
      lap: () => {
        // Unique even for two laps within one millisecond.
        const id = Date.now() + Math.random();
        at((s, now) => lapStopwatch(s, now, id));
      },
      reset: () => setState(resetStopwatch()),
    };
  }, []);
  return [state, actions];
}
