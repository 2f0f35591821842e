// Encoding and storing a large record (years of food log) takes longer than a frame,
// so records are written right after the change has been drawn. Several changes of one
// record before then become one write of its latest value; records are written in the
// order in which they first changed.
const pending = new Map<string, () => void>();
let scheduled = false;

// requestAnimationFrame does not fire while the window is hidden; the timer still does.
const FALLBACK_DELAY_MS = 100;

export function scheduleWrite(key: string, write: () => void): void {
  pending.set(key, write);
  if (scheduled) return;
  scheduled = true;
  if (typeof requestAnimationFrame !== "function") {
    setTimeout(flushPendingWrites, 0);
    return;
  }
  requestAnimationFrame(() => setTimeout(flushPendingWrites, 0));
  setTimeout(flushPendingWrites, FALLBACK_DELAY_MS);
}

// Runs every write still waiting; used before the window closes, too.
export function flushPendingWrites(): void {
  const writes = [...pending.values()];
  pending.clear();
  scheduled = false;
  writes.forEach((write) => write());
}

// After the store is wiped nothing may write an old record back.
export function discardPendingWrites(): void {
  pending.clear();
}
