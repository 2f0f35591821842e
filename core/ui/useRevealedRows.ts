import { useEffect, useRef, useState } from "react";

const STEP = 24;

// How many rows of a long list to draw: a first screenful, and more each time the end
// of what is drawn scrolls into sight. Drawing hundreds of rows at once took a tenth of
// a second and more per filter click. `resetOn` starts again from the first screenful
// (a new filter). Where the page cannot watch scrolling, every row is drawn.
export function useRevealedRows(total: number, resetOn: unknown) {
  const [count, setCount] = useState(STEP);
  const [resetKey, setResetKey] = useState(resetOn);
  const endRef = useRef<HTMLLIElement>(null);
  if (resetKey !== resetOn) {
    setResetKey(resetOn);
    setCount(STEP);
  }
  const canWatch = typeof IntersectionObserver === "function";
  const shown = canWatch ? Math.min(count, total) : total;
  const hasMore = shown < total;
  useEffect(() => {
    const end = endRef.current;
    if (!hasMore || !end) return;
    const watcher = new IntersectionObserver((entries) => {
      if (entries.some((entry) => entry.isIntersecting)) setCount((drawn) => drawn + STEP);
    }, { rootMargin: "400px" });
    watcher.observe(end);
    return () => watcher.disconnect();
  }, [hasMore, shown]);
  return { shown, hasMore, endRef };
}
