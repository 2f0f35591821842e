import { useEffect, useState } from "react";

// A hidden window draws no frames; the checks then start after this wait instead.
export const UNDRAWN_WAIT_MS = 250;

// True from the task after the first frame drawn once `isReady` is true. The start's
// checks walk the whole history; started with the reveal, they held its frame back.
export function useReadyAfterFrame(isReady: boolean): boolean {
  const [hasFramePassed, setFramePassed] = useState(false);
  useEffect(() => {
    if (!isReady || hasFramePassed) return;
    let afterFrame: ReturnType<typeof setTimeout> | undefined;
    const pass = () => setFramePassed(true);
    const frame = requestAnimationFrame(() => {
      afterFrame = setTimeout(pass, 0);
    });
    const undrawn = setTimeout(pass, UNDRAWN_WAIT_MS);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(afterFrame);
      clearTimeout(undrawn);
    };
  }, [isReady, hasFramePassed]);
  return isReady && hasFramePassed;
}
