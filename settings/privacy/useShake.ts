import { useCallback, useEffect, useRef, useState } from "react";

export const SHAKE_MS = 500;

// A wrong password shakes its form for half a second; a new failure restarts the shake.
export function useShake(): [boolean, () => void] {
  const [isShaking, setShaking] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);
  const shake = useCallback(() => {
    if (timer.current) clearTimeout(timer.current);
    setShaking(true);
    timer.current = setTimeout(() => setShaking(false), SHAKE_MS);
  }, []);
  return [isShaking, shake];
}
