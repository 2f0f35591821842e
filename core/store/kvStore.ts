import type { StorePort } from "../platform";
import { discardPendingWrites } from "./writeScheduler";

// In-memory mirror of the durable store: loaded once before the shell mounts, then
// every write goes to memory at once and to the durable store in call order.
let port: StorePort | null = null;
let mirror = new Map<string, string>();

export async function loadStore(store: StorePort): Promise<{ recoveredFile: string | null }> {
  const snapshot = await store.load();
  port = store;
  mirror = new Map(Object.entries(snapshot.entries));
  return { recoveredFile: snapshot.recoveredFile };
}

function requirePort(): StorePort {
  if (!port) throw new Error("Store used before loadStore()");
  return port;
}

export function readItem(key: string): string | null {
  requirePort();
  return mirror.get(key) ?? null;
}

export function writeItem(key: string, text: string): Promise<void> {
  const store = requirePort();
  mirror.set(key, text);
  return store.set(key, text);
}

export function removeItem(key: string): Promise<void> {
  const store = requirePort();
  mirror.delete(key);
  return store.remove(key);
}

export function storedKeys(): string[] {
  requirePort();
  return [...mirror.keys()];
}

// Removes every key, also ones no record lists, then starts the document afresh.
export async function clearAllData(reload: () => void = () => window.location.reload()): Promise<void> {
  const store = requirePort();
  discardPendingWrites();
  mirror.clear();
  await store.clear();
  reload();
}
