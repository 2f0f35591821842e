import { useCallback, useRef } from "react";
import type { FastingData } from "../../core/records/fasting";
import { showOutcome } from "../../core/notifications/outcome";
import { Card } from "../../core/ui/Card";
import { useEverySecond } from "../../core/ui/useEverySecond";
import { stopFast } from "./fastingOperations";
import { countdown } from "./fastingTransforms";

function endsAtText(endTime: string | null): string {
  const end = endTime === null ? Number.NaN : Date.parse(endTime);
  return Number.isFinite(end) ? new Date(end).toLocaleTimeString() : "—";
}

interface CountdownBoxes {
  timer: HTMLElement;
  progress: HTMLElement;
  fill: HTMLElement;
}

// The time left comes from the wall clock, so a late tick never makes the count drift.
// The bar moves by a tenth of a per cent, i.e. about once a minute on a day's fast, and
// is only touched then.
function showCountdown(fast: FastingData, now: Date, { timer, progress, fill }: CountdownBoxes): void {
  const left = countdown(fast, now.getTime());
  timer.textContent = left?.text ?? "--:--:--";
  const percent = String(Math.round((left?.percent ?? 0) * 10) / 10);
  if (progress.getAttribute("aria-valuenow") === percent) return;
  progress.setAttribute("aria-valuenow", percent);
  fill.style.width = `${percent}%`;
}

// Follows the count each second without rendering again (see useEverySecond).
export function RunningFastCard({ fast }: { fast: FastingData }) {
  const timer = useRef<HTMLParagraphElement>(null);
  const progress = useRef<HTMLDivElement>(null);
  const fill = useRef<HTMLDivElement>(null);
  useEverySecond(
    useCallback(
      (now: Date) => {
        if (timer.current && progress.current && fill.current)
          showCountdown(fast, now, { timer: timer.current, progress: progress.current, fill: fill.current });
      },
      [fast],
    ),
  );
  return (
    <Card className="flex flex-col items-center gap-5 text-center">
      <h3 className="text-2xl font-bold text-teal-300">{`Fasting: ${fast.plan ?? ""}`}</h3>
      <p ref={timer} role="timer" aria-label="Time left" className="font-mono text-5xl font-bold tabular-nums md:text-6xl" />
      <div
        ref={progress}
        role="progressbar"
        aria-label="Fast progress"
        aria-valuemin={0}
        aria-valuemax={100}
        className="h-4 w-full max-w-md overflow-hidden rounded-full bg-gray-700"
      >
        <div ref={fill} className="h-full rounded-full bg-gradient-to-r from-teal-400 to-blue-500" />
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
