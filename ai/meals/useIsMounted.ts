import { useCallback, useEffect, useRef } from "react";

// Dialog contents unmount when the dialog closes; asking this after an await keeps a
// late reply or photo from acting on a dialog that is gone. (The one-shot client
// already answers null then; the plain request and the file reader do not.)
export function useIsMounted(): () => boolean {
  const mounted = useRef(false);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  return useCallback(() => mounted.current, []);
}
