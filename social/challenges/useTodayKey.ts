import { useEffect, useState } from "react";
import { todayKey } from "../../core/store/dates";

export const TODAY_CHECK_MS = 60_000;

// Today's day key, moving on within a minute after midnight (also after the computer
// slept through it, as the key is read from the clock each time).
export function useTodayKey(): string {
  const [today, setToday] = useState(todayKey);
  useEffect(() => {
    const timer = setInterval(() => setToday(todayKey()), TODAY_CHECK_MS);
    return () => clearInterval(timer);
  }, []);
  return today;
}
