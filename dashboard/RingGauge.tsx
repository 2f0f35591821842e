import type { ReactNode } from "react";

const RADIUS = 45;
export const RING_CIRCUMFERENCE = 2 * Math.PI * RADIUS;

export interface RingGaugeProps {
  // 0..100, already clamped by the caller's figures.
  share: number;
  color: string;
  className?: string;
  label: string;
  children: ReactNode;
}

// A 100×100 ring: grey track, arc from the top running clockwise.
export function RingGauge({ share, color, className = "", label, children }: RingGaugeProps) {
  const dash = (share / 100) * RING_CIRCUMFERENCE;
  return (
    <div className={`relative ${className}`} role="img" aria-label={label}>
      <svg viewBox="0 0 100 100" className="h-full w-full -rotate-90">
        <circle cx="50" cy="50" r={RADIUS} fill="none" stroke="#374151" strokeWidth="10" />
        <circle
          cx="50"
          cy="50"
          r={RADIUS}
          fill="none"
          stroke={color}
          strokeWidth="10"
          strokeLinecap="round"
          strokeDasharray={`${dash} ${RING_CIRCUMFERENCE}`}
          // A zero-length round cap would still draw a dot.
          strokeOpacity={dash > 0 ? 1 : 0}
          style={{ transition: "stroke-dasharray 0.5s ease-out" }}
          data-share={share}
        />
      </svg>
      <div className="absolute inset-0 flex flex-col items-center justify-center text-center">{children}</div>
    </div>
  );
}
