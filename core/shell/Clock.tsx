import { useLayoutEffect, useRef, useState } from "react";

// Two-digit hours, minutes and seconds in the user's own locale format.
export function formatClock(date: Date, locale?: string): string {
  return date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit", second: "2-digit" });
}

function show(box: HTMLTimeElement, now: Date): void {
  box.textContent = formatClock(now);
  box.dateTime = now.toISOString();
}

// Each second writes the new time straight into its box, without a render: with a render
// per second, the engine's frame clock kept running, waking the window up to 60 times a
// second for stretches. The box has a fixed size and contains its layout, so a new second
// lays out and repaints this box alone.
export function Clock() {
  const box = useRef<HTMLTimeElement>(null);
  // The text keeps its length from one second to the next; a spare character allows for
  // a wider glyph.
  const [width] = useState(() => `${formatClock(new Date()).length + 1}ch`);
  useLayoutEffect(() => {
    const tick = () => {
      if (box.current) show(box.current, new Date());
    };
    tick();
    const timer = setInterval(tick, 1_000);
    return () => clearInterval(timer);
  }, []);
  return (
    <time
      ref={box}
      style={{ width }}
      className="inline-block h-5 whitespace-nowrap text-right font-mono text-sm tabular-nums text-gray-300 will-change-transform [contain:size_layout_style]"
    />
  );
}
