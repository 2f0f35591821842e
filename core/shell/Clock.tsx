import { useEffect, useState } from "react";

// Two-digit hours, minutes and seconds in the user's own locale format.
export function formatClock(date: Date, locale?: string): string {
  return date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit", second: "2-digit" });
}

// Ticks on its own state, in a box of fixed size whose layout is contained: a new second
// then lays out and repaints this box alone, not the rows and views around it (without
// that, each tick laid out the whole window again).
export function Clock() {
  const [now, setNow] = useState(() => new Date());
  // The text keeps its length from one second to the next; a spare character allows for
  // a wider glyph.
  const [width] = useState(() => `${formatClock(now).length + 1}ch`);
  useEffect(() => {
    const timer = setInterval(() => setNow(new Date()), 1_000);
    return () => clearInterval(timer);
  }, []);
  return (
    <time
      dateTime={now.toISOString()}
      style={{ width }}
      className="inline-block h-5 whitespace-nowrap text-right font-mono text-sm tabular-nums text-gray-300 will-change-transform [contain:size_layout_style]"
    >
      {formatClock(now)}
    </time>
  );
}
