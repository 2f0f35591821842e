import { useEffect, useState } from "react";
import type { FastingData } from "../../core/records/fasting";
import { showOutcome } from "../../core/notifications/outcome";
import { Card } from "../../core/ui/Card";
import { stopFast } from "./fastingOperations";
import { countdown } from "./fastingTransforms";

const TICK_MS = 1_000;

// Draws again every second while mounted; the time left comes from the wall clock, so
// a late tick never makes the clock drift.
function useSecondTick(): void {
  const [, setTick] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setTick((tick) => tick + 1), TICK_MS);
    return () => clearInterval(timer);
  }, []);
}

function endsAtText(endTime: string | null): string {
  const end = endTime === null ? Number.NaN : Date.parse(endTime);
  return Number.isFinite(end) ? new Date(end).toLocaleTimeString() : "—";
}

export function RunningFastCard({ fast }: { fast: FastingData }) {
  useSecondTick();
  const left = countdown(fast, Date.now());
  const percent = Math.round((left?.percent ?? 0) * 10) / 10;
  return (
    <Card className="flex flex-col items-center gap-5 text-center">
      <h3 className="text-2xl font-bold text-teal-300">{`Fasting: ${fast.plan ?? ""}`}</h3>
      <p role="timer" aria-label="Time left" className="font-mono text-5xl font-bold tabular-nums md:text-6xl">
        {left?.text ?? "--:--:--"}
      </p>
      <div
        role="progressbar"
        aria-label="Fast progress"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent}
        className="h-4 w-full max-w-md overflow-hidden rounded-full bg-gray-700"
      >
        <div className="h-full rounded-full bg-gradient-to-r from-teal-400 to-blue-500" style={{ width: `${percent}%` }} />
      </div>
      <p className="text-gray-300">{`Ends at: ${endsAtText(fast.endTime)}`}</p>
      <button
        type="button"
        className="rounded-lg bg-red-500 px-6 py-2 font-semibold text-white transition-colors hover:bg-red-400"
        onClick={() => showOutcome(stopFast())}
      >
        Stop Fast
      </button>
    </Card>
  );
}
