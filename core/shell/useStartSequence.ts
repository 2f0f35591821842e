import { useEffect, useRef } from "react";
import { promptForLocation } from "./locationPrompt";
import { currentAppPreferences } from "./shellOperations";

export const SPLASH_MS = 1_500;

// Names the start bench reads from the page's performance timeline.
export const SPLASH_END_MARK = "fenruda:splash-end";
export const MAIN_DRAWN_MARK = "fenruda:main-drawn";

// Once after the shell is first shown: the location prompt, then readiness once the splash
// has had its time and the start tasks are done (or have had their wait): they run behind
// the splash rather than before it.
export function useStartSequence(markReady: () => void, startTasks?: Promise<void>): void {
  const asked = useRef(false);
  useEffect(() => {
    if (!asked.current) {
      asked.current = true;
      promptForLocation(currentAppPreferences, "geolocation" in navigator ? navigator.geolocation : undefined);
    }
    let isCurrent = true;
    let isSplashOver = false;
    let areTasksDone = startTasks === undefined;
    const revealWhenBothDone = () => {
      if (!isCurrent || !isSplashOver || !areTasksDone) return;
      performance.mark(SPLASH_END_MARK);
      markReady();
    };
    const timer = setTimeout(() => {
      isSplashOver = true;
      revealWhenBothDone();
    }, SPLASH_MS);
    void startTasks?.then(() => {
      areTasksDone = true;
      revealWhenBothDone();
    });
    return () => {
      isCurrent = false;
      clearTimeout(timer);
    };
  }, [markReady, startTasks]);
}

// Marks the first frame after the main layout replaced the splash, once per run.
export function useMainDrawnMark(isShown: boolean): void {
  const marked = useRef(false);
  useEffect(() => {
    if (!isShown || marked.current) return;
    marked.current = true;
    requestAnimationFrame(() => performance.mark(MAIN_DRAWN_MARK));
  }, [isShown]);
}
