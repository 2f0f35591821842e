import { useEffect, useMemo, useState } from "react";
import {
  addSet,
  advanceInterval,
  initialIntervalState,
  nextChangeAt,
  pressMainAction,
  removeSet,
  resetInterval,
  type IntervalState,
  type SetDraft,
} from "./intervalModel";

export interface IntervalActions {
  pressMain(): void;
  reset(): void;
  addSet(draft: SetDraft): void;
  removeSet(id: number): void;
}

export function useIntervalTimer(): [IntervalState, IntervalActions] {
  const [state, setState] = useState(initialIntervalState);
  const { running, phaseEndsAt } = state;

  // One sample at each moment the shown second changes, and one when the window is
  // shown again after timers were held back while it was hidden. A timer that fires a
  // little early finds nothing changed and simply waits for the rest.
  useEffect(() => {
    if (!running || phaseEndsAt === undefined) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const sample = () => {
      const now = performance.now();
      setState((s) => advanceInterval(s, now));
    };
    const schedule = () => {
      const now = performance.now();
      const wait = Math.max(0, nextChangeAt(phaseEndsAt, now) - now);
      timer = setTimeout(() => {
        sample();
        schedule();
      }, wait);
    };
    const sampleWhenShown = () => {
      if (document.visibilityState === "visible") sample();
    };
    schedule();
    document.addEventListener("visibilitychange", sampleWhenShown);
    return () => {
      clearTimeout(timer);
      document.removeEventListener("visibilitychange", sampleWhenShown);
    };
  }, [running, phaseEndsAt]);

  const actions = useMemo<IntervalActions>(() => {
    const at = (change: (s: IntervalState, now: number) => IntervalState) => {
      const now = performance.now();
      setState((s) => change(s, now));
    };
    return {
      pressMain: () => at(pressMainAction),
      reset: () => setState(resetInterval),
      addSet: (draft) => {
        const id = Date.now();
        at((s, now) => addSet(s, draft, id, now));
      },
      removeSet: (id) => at((s, now) => removeSet(s, id, now)),
    };
  }, []);
  return [state, actions];
}
