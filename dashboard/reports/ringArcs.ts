export const RING_RADIUS = 45;
export const RING_CIRCUMFERENCE = 2 * Math.PI * RING_RADIUS;

export interface RingPart {
  key: string;
  colour: string;
  // Per cent of the ring.
  share: number;
}

export interface RingArc extends RingPart {
  // Along the circle, in the units of the 100 by 100 box.
  length: number;
  start: number;
}

// Arcs laid end to end from the top, each as long as its share. A share that would run
// past the full circle is cut at it, and an empty one gets no arc (a round end alone
// would still draw a dot).
export function ringArcs(parts: readonly RingPart[]): RingArc[] {
  const arcs: RingArc[] = [];
  let start = 0;
  for (const part of parts) {
    const share = Number.isFinite(part.share) ? Math.min(Math.max(0, part.share), 100 - start) : 0;
    if (share > 0) arcs.push({ ...part, share, length: (share / 100) * RING_CIRCUMFERENCE, start: (start / 100) * RING_CIRCUMFERENCE });
    start += share;
  }
  return arcs;
}
