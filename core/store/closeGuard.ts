import { currentSaveState, flushPendingWrites, hasUnsavedChanges } from "./writeScheduler";

// Before the window closes: every change goes to the store; if some cannot be stored,
// the close is held back and the person is asked (UnsavedChangesDialog).
let heldBackFor: string | null = null;
const listeners = new Set<() => void>();

function setHeldBack(cause: string | null): void {
  heldBackFor = cause;
  listeners.forEach((listener) => listener());
}

// Changes made while the last ones were on their way get a few more rounds.
const FLUSH_ROUNDS = 3;

// True once every change is in the store; false when some could not be stored.
export async function saveEverything(flushPlatform: () => Promise<void>): Promise<boolean> {
  for (let round = 0; round < FLUSH_ROUNDS; round++) {
    flushPendingWrites();
    await flushPlatform();
    // The answers' own handlers (a refused commit putting its records back) run first.
    await new Promise((resolve) => setTimeout(resolve, 0));
    if (!hasUnsavedChanges()) return true;
    if (currentSaveState().kind === "failing") return false;
  }
  return !hasUnsavedChanges();
}

// As saveEverything; when something is left unsaved, the close is held back and the
// person is shown why.
export async function saveBeforeClose(flushPlatform: () => Promise<void>): Promise<boolean> {
  const isSaved = await saveEverything(flushPlatform);
  if (isSaved) {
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
