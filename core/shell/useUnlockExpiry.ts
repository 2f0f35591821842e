import { useEffect } from "react";

export const UNLOCK_CHECK_MS = 60_000;

// Ended parental unlocks are dropped once a minute; the restriction returns with the redraw.
export function useUnlockExpiry(dropExpiredUnlocks: () => void): void {
  useEffect(() => {
    const timer = setInterval(dropExpiredUnlocks, UNLOCK_CHECK_MS);
    return () => clearInterval(timer);
  }, [dropExpiredUnlocks]);
}
