import { useEffect, useRef } from "react";

// Password checks take a moment; a window closed meanwhile must not act on the late result.
export function useMounted(): { readonly current: boolean } {
  const mounted = useRef(false);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);
  return mounted;
}
