import type { StoreChanges } from "../platform";
import { commitItems } from "./kvStore";

// What a changed record puts into the next commit; it answers with what to do should
// that commit fail.
export interface PendingWrite {
  collect(changes: StoreChanges): (error: unknown) => void;
}

// Changes made during one event (an added food touches the log, the plan and the
// notification list) are committed together, right after the event, in one durable
// transaction. Several changes of one record before then become one write of its
// latest state; records are collected in the order in which they first changed.
const pending = new Map<string, PendingWrite>();
let scheduled = false;

export function scheduleWrite(key: string, write: PendingWrite): void {
  pending.set(key, write);
  if (scheduled) return;
  scheduled = true;
  setTimeout(flushPendingWrites, 0);
}

// Commits every write still waiting; used before the window closes, too.
export function flushPendingWrites(): void {
  const writes = [...pending.values()];
  pending.clear();
  scheduled = false;
  if (writes.length === 0) return;
  const changes: StoreChanges = { set: {}, remove: [] };
  const onFailure: Array<(error: unknown) => void> = [];
  for (const write of writes) {
    try {
      onFailure.push(write.collect(changes));
    } catch (error) {
      console.error("Failed to encode data:", error);
    }
  }
  if (Object.keys(changes.set).length === 0 && changes.remove.length === 0) return;
  const fail = (error: unknown) => onFailure.forEach((handle) => handle(error));
  try {
    commitItems(changes).catch(fail);
  } catch (error) {
    fail(error);
  }
}

// After the store is wiped nothing may write an old record back.
export function discardPendingWrites(): void {
  pending.clear();
}
