import { useLayoutEffect } from "react";

// Calls `show` with the time now before the first paint, then once a second, outside
// React's rendering: with a render each second, the engine's frame clock kept running and
// woke the window many times a second for stretches. `show` writes the new figures straight
// into its own boxes; a new `show` (new figures to follow) starts the count again.
export function useEverySecond(show: (now: Date) => void): void {
  useLayoutEffect(() => {
    const tick = () => show(new Date());
    tick();
    const timer = setInterval(tick, 1_000);
    return () => clearInterval(timer);
  }, [show]);
}
