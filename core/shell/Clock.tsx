import { useEffect, useState } from "react";

// Two-digit hours, minutes and seconds in the user's own locale format.
export function formatClock(date: Date, locale?: string): string {
  return date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit", second: "2-digit" });
}

export function Clock() {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const timer = setInterval(() => setNow(new Date()), 1_000);
    return () => clearInterval(timer);
  }, []);
  return (
    <time dateTime={now.toISOString()} className="font-mono text-sm tabular-nums text-gray-300">
      {formatClock(now)}
    </time>
  );
}
