import { useCallback, useRef, useState } from "react";
import { dateFormat } from "../store/dates";
import { useEverySecond } from "../ui/useEverySecond";

// Two-digit hours, minutes and seconds in the user's own locale format; the format is built
// once, not on every tick.
export function formatClock(date: Date, locale?: string): string {
  return dateFormat(locale, { hour: "2-digit", minute: "2-digit", second: "2-digit" }).format(date);
}

// Each second writes the new time straight into its box, without a render. The time sits
// out of flow in a box of fixed size, so a new second lays out and repaints that box alone;
// in the header's flow, each tick cost the engine twice the work of a bare page's clock.
export function Clock() {
  const box = useRef<HTMLTimeElement>(null);
  // The text keeps its length from one second to the next; a spare character allows for
  // a wider glyph.
  const [width] = useState(() => `${formatClock(new Date()).length + 1}ch`);
  useEverySecond(
    useCallback((now: Date) => {
      if (!box.current) return;
      box.current.textContent = formatClock(now);
      box.current.dateTime = now.toISOString();
    }, []),
  );
  return (
    <span className="relative inline-block h-5 font-mono text-sm" style={{ width }}>
      <time
        ref={box}
        className="absolute inset-0 whitespace-nowrap text-right tabular-nums text-gray-300 will-change-transform [contain:size_layout_style]"
      />
    </span>
  );
}
