import { useEffect, useRef } from "react";
import { promptForLocation } from "./locationPrompt";
import { currentAppPreferences } from "./shellOperations";

export const SPLASH_MS = 1_500;

// Once after the shell is first shown: the location prompt, then readiness after the splash.
export function useStartSequence(markReady: () => void): void {
  const asked = useRef(false);
  useEffect(() => {
    if (!asked.current) {
      asked.current = true;
      promptForLocation(currentAppPreferences, "geolocation" in navigator ? navigator.geolocation : undefined);
    }
    const timer = setTimeout(markReady, SPLASH_MS);
    return () => clearTimeout(timer);
  }, [markReady]);
}
