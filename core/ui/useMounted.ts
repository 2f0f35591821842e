import { useEffect, useRef } from "react";

// Whether the component is still shown: work that finishes after an await (a password
// check, an AI reply, a file read) must not act on a window that is gone.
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
