import { useCallback, useEffect, useState, type RefObject } from "react";
import { scrollHints, type ScrollHints } from "./scrollHints";

// Re-evaluated on scrolling, on every size change of the list and whenever a dependency
// (the shown view, the number of entries) changes.
export function useScrollHints(listRef: RefObject<HTMLElement | null>, dependencies: readonly unknown[]): ScrollHints {
  const [hints, setHints] = useState<ScrollHints>({ up: false, down: false });

  const update = useCallback(() => {
    const list = listRef.current;
    if (!list) return;
    const next = scrollHints(list);
    setHints((current) => (current.up === next.up && current.down === next.down ? current : next));
  }, [listRef]);

  useEffect(() => {
    const list = listRef.current;
    if (!list) return;
    list.addEventListener("scroll", update, { passive: true });
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(update);
    observer?.observe(list);
    return () => {
      list.removeEventListener("scroll", update);
      observer?.disconnect();
    };
  }, [listRef, update]);

  useEffect(update, [update, ...dependencies]);

  return hints;
}
