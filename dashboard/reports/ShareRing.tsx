import type { ReactNode } from "react";
import { TRACK } from "./chartColours";
import { RING_CIRCUMFERENCE, RING_RADIUS, ringArcs, type RingPart } from "./ringArcs";

export interface ShareRingProps {
  parts: readonly RingPart[];
  label: string;
  className?: string;
  // Drawn in the ring's centre.
  children?: ReactNode;
}

// A 100 by 100 ring: a grey track and the parts as arcs laid end to end from the top,
// clockwise, with round ends.
export function ShareRing({ parts, label, className = "", children }: ShareRingProps) {
  return (
    <div className={`relative ${className}`} role="img" aria-label={label}>
      {/* The stroke reaches a unit past the box; it is drawn whole. */}
      <svg viewBox="0 0 100 100" overflow="visible" className="h-full w-full">
        <circle cx="50" cy="50" r={RING_RADIUS} fill="none" stroke={TRACK} strokeWidth="12" />
        <g transform="rotate(-90 50 50)">
          {ringArcs(parts).map((arc) => (
            <circle
              key={arc.key}
              data-part={arc.key}
              data-share={arc.share}
              cx="50"
              cy="50"
              r={RING_RADIUS}
              fill="none"
              stroke={arc.colour}
              strokeWidth="12"
              strokeLinecap="round"
              strokeDasharray={`${arc.length} ${RING_CIRCUMFERENCE}`}
              strokeDashoffset={-arc.start}
            />
          ))}
        </g>
      </svg>
      {children && <div className="absolute inset-0 flex flex-col items-center justify-center text-center">{children}</div>}
    </div>
  );
}
