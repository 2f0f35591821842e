import { useEffect, useRef } from "react";

// Active handlers, newest last: Escape closes only the window opened last, so a
// dialog opened from another dialog does not take its parent down with it.
const stack: Array<{ current: () => void }> = [];

function onKeyDown(event: KeyboardEvent): void {
  if (event.key === "Escape") stack.at(-1)?.current();
}

// Calls the handler on Escape while active and topmost. The latest handler is used,
// so callers may pass inline functions without re-binding on every render.
export function useEscapeKey(active: boolean, onEscape: () => void): void {
  const handler = useRef(onEscape);
  handler.current = onEscape;
  useEffect(() => {
    if (!active) return;
    const entry = handler;
    if (stack.length === 0) document.addEventListener("keydown", onKeyDown);
    stack.push(entry);
    return () => {
      stack.splice(stack.lastIndexOf(entry), 1);
      if (stack.length === 0) document.removeEventListener("keydown", onKeyDown);
    };
  }, [active]);
}
