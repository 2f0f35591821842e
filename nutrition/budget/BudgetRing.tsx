import type { ReactNode } from "react";

const RADIUS = 52;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

export interface BudgetRingProps {
  // 0..100.
  share: number;
  isAboveBudget: boolean;
  children: ReactNode;
}

// Grey track with an arc from the top, clockwise: teal, red once the budget is exceeded.
export function BudgetRing({ share, isAboveBudget, children }: BudgetRingProps) {
  const dash = (share / 100) * CIRCUMFERENCE;
  return (
    <div role="img" aria-label="Monthly budget ring" className="relative h-48 w-48">
      <svg viewBox="0 0 120 120" className="h-full w-full -rotate-90">
        <circle cx="60" cy="60" r={RADIUS} fill="none" stroke="#374151" strokeWidth="10" />
        <circle
          cx="60"
          cy="60"
          r={RADIUS}
          fill="none"
          stroke={isAboveBudget ? "#ef4444" : "#14b8a6"}
          strokeWidth="10"
          strokeLinecap="round"
          strokeDasharray={`${dash} ${CIRCUMFERENCE}`}
          // A zero-length round cap would still draw a dot.
          strokeOpacity={dash > 0 ? 1 : 0}
          style={{ transition: "stroke-dasharray 0.5s ease-out, stroke 0.3s" }}
          data-share={share}
          data-over={isAboveBudget || undefined}
        />
      </svg>
      <div className="absolute inset-0 flex flex-col items-center justify-center text-center">{children}</div>
    </div>
  );
}
