// Swiping the toast upwards: it follows the finger, fades with the distance, and a
// release beyond 40 % of its height dismisses it.
export const DISMISS_FRACTION = 0.4;

// Only upward movement counts; the toast never follows the finger down.
export function swipeOffset(startY: number, currentY: number): number {
  return Math.min(0, currentY - startY);
}

export function swipeOpacity(offset: number, height: number): number {
  if (height <= 0) return 1;
  return Math.max(0, 1 - Math.abs(offset) / height);
}

export function isSwipeDismissal(offset: number, height: number): boolean {
  return height > 0 && Math.abs(offset) > height * DISMISS_FRACTION;
}
