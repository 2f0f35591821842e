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

  // Measured once the changed page is drawn: measuring at once would force a layout of
  // the whole new view in the middle of a view switch.
  const updateAfterFrame = useCallback(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(update, 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [update]);
  useEffect(updateAfterFrame, [updateAfterFrame, ...dependencies]);

  return hints;
}
