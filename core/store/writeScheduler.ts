import type { StoreChanges } from "../platform";
import { commitItems } from "./kvStore";

// What a changed record puts into the next commit; it answers with what to do should
// that commit fail (put back what it took, so the next collect writes it again).
export interface PendingWrite {
  collect(changes: StoreChanges): (error: unknown) => void;
}

// Whether every change is in the store, and why not when it is not.
export type SaveState = { kind: "saved" } | { kind: "failing"; cause: string };

// A refused commit is tried again after this, doubling up to the last; any new change
// tries at once as well.
const RETRY_DELAYS_MS = [5_000, 10_000, 20_000, 40_000, 60_000];

// Changes made during one event (an added food touches the log, the plan and the
// notification list) are committed together, right after the event's own code and
// before the view draws them, in one durable transaction: a crash a moment after the
// click loses nothing. Several changes of one record before then become one write of its
// latest state; records are collected in the order in which they first changed.
const pending = new Map<string, PendingWrite>();
let scheduled = false;
let inFlight = 0;
let saveState: SaveState = { kind: "saved" };
let retryTimer: ReturnType<typeof setTimeout> | null = null;
let retries = 0;
const saveListeners = new Set<(state: SaveState) => void>();

export function scheduleWrite(key: string, write: PendingWrite): void {
  pending.set(key, write);
  if (scheduled) return;
  scheduled = true;
  queueMicrotask(flushPendingWrites);
}

function setSaveState(next: SaveState): void {
  saveState = next;
  saveListeners.forEach((listener) => listener(next));
}

function causeOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

function retryLater(): void {
  if (retryTimer !== null) return;
  const delay = RETRY_DELAYS_MS[Math.min(retries, RETRY_DELAYS_MS.length - 1)];
  retries++;
  retryTimer = setTimeout(() => {
    retryTimer = null;
    flushPendingWrites();
  }, delay);
}

function stopRetrying(): void {
  if (retryTimer !== null) clearTimeout(retryTimer);
  retryTimer = null;
  retries = 0;
}

// The records of a refused commit wait for the next one: nothing the person changed is
// dropped while the store cannot take it (a full disk).
function commitFailed(entries: Array<[string, PendingWrite]>, handlers: Array<(error: unknown) => void>, error: unknown): void {
  handlers.forEach((handle) => handle(error));
  for (const [key, write] of entries) if (!pending.has(key)) pending.set(key, write);
  setSaveState({ kind: "failing", cause: causeOf(error) });
  retryLater();
}

function commitDone(): void {
  if (saveState.kind === "saved" || pending.size > 0 || inFlight > 0) return;
  stopRetrying();
  setSaveState({ kind: "saved" });
}

// Commits every write still waiting; used before the window closes, too.
export function flushPendingWrites(): void {
  const entries = [...pending.entries()];
  pending.clear();
  scheduled = false;
  if (entries.length === 0) return;
  const changes: StoreChanges = { set: {}, remove: [] };
  const handlers: Array<(error: unknown) => void> = [];
  for (const [, write] of entries) {
    try {
      handlers.push(write.collect(changes));
    } catch (error) {
      console.error("Failed to encode data:", error);
    }
  }
  if (Object.keys(changes.set).length === 0 && changes.remove.length === 0) return;
  inFlight++;
  const settled = (error?: unknown) => {
    inFlight--;
    if (error === undefined) commitDone();
    else commitFailed(entries, handlers, error);
  };
  try {
    commitItems(changes).then(() => settled(), (error: unknown) => settled(error ?? new Error("the store refused the write")));
  } catch (error) {
    settled(error ?? new Error("the store refused the write"));
  }
}

// True while some change is not yet in the store: waiting, on its way, or refused.
export function hasUnsavedChanges(): boolean {
  return pending.size > 0 || inFlight > 0;
}

export function currentSaveState(): SaveState {
  return saveState;
}

export function onSaveStateChange(listener: (state: SaveState) => void): () => void {
  saveListeners.add(listener);
  return () => saveListeners.delete(listener);
}

// After the store is wiped nothing may write an old record back.
export function discardPendingWrites(): void {
  pending.clear();
  stopRetrying();
  if (saveState.kind !== "saved") setSaveState({ kind: "saved" });
}
