import { currentSaveState, flushPendingWrites, hasUnsavedChanges } from "./writeScheduler";

// Before the window closes: every change goes to the store; if some cannot be stored,
// the close is held back and the person is asked (UnsavedChangesDialog).
let heldBackFor: string | null = null;
const listeners = new Set<() => void>();

function setHeldBack(cause: string | null): void {
  heldBackFor = cause;
  listeners.forEach((listener) => listener());
}

// True when the window may close: nothing is left unsaved.
export async function flushBeforeClose(flushPlatform: () => Promise<void>): Promise<boolean> {
  flushPendingWrites();
  await flushPlatform();
  // The answers' own handlers (a refused commit putting its records back) run first.
  await new Promise((resolve) => setTimeout(resolve, 0));
  if (!hasUnsavedChanges()) {
    setHeldBack(null);
    return true;
  }
  const state = currentSaveState();
  setHeldBack(state.kind === "failing" ? state.cause : "the store has not answered yet");
  return false;
}

export const closeGuard = {
  // The cause while a close is held back, else null.
  get: (): string | null => heldBackFor,
  subscribe(listener: () => void): () => void {
    listeners.add(listener);
    return () => listeners.delete(listener);
  },
  dismiss: () => setHeldBack(null),
};
