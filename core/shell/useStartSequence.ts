import { useEffect, useRef } from "react";
import { promptForLocation } from "./locationPrompt";
import { currentAppPreferences } from "./shellOperations";

export const SPLASH_MS = 1_500;

// Names the start bench reads from the page's performance timeline.
export const SPLASH_END_MARK = "fenruda:splash-end";
export const MAIN_DRAWN_MARK = "fenruda:main-drawn";

// Once after the shell is first shown: the location prompt, then readiness after the splash.
export function useStartSequence(markReady: () => void): void {
  const asked = useRef(false);
  useEffect(() => {
    if (!asked.current) {
      asked.current = true;
      promptForLocation(currentAppPreferences, "geolocation" in navigator ? navigator.geolocation : undefined);
    }
    const timer = setTimeout(() => {
      performance.mark(SPLASH_END_MARK);
      markReady();
    }, SPLASH_MS);
    return () => clearTimeout(timer);
  }, [markReady]);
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
