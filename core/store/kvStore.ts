import type { StoreChanges, StorePort, StoreSnapshot } from "../platform";

// In-memory mirror of the durable store: loaded once before the shell mounts; every
// commit changes the mirror at once and goes to the durable store in call order.
let port: StorePort | null = null;
let mirror = new Map<string, string>();

export async function loadStore(store: StorePort): Promise<Pick<StoreSnapshot, "recoveredFile" | "recoveredReason">> {
  const snapshot = await store.load();
  port = store;
  mirror = new Map(Object.entries(snapshot.entries));
  return { recoveredFile: snapshot.recoveredFile, recoveredReason: snapshot.recoveredReason };
}

function requirePort(): StorePort {
  if (!port) throw new Error("Store used before loadStore()");
  return port;
}

export function readItem(key: string): string | null {
  requirePort();
  return mirror.get(key) ?? null;
}

// Every stored pair whose key starts with `prefix`, without the prefix.
export function readItemsUnder(prefix: string): Map<string, string> {
  requirePort();
  const found = new Map<string, string>();
  for (const [key, text] of mirror) {
    if (key.startsWith(prefix)) found.set(key.slice(prefix.length), text);
  }
  return found;
}

// Sets and removes several pairs in one durable transaction.
export function commitItems(changes: StoreChanges): Promise<void> {
  const store = requirePort();
  for (const [key, text] of Object.entries(changes.set)) mirror.set(key, text);
  for (const key of changes.remove) mirror.delete(key);
  return store.commit(changes);
}

export function writeItem(key: string, text: string): Promise<void> {
  return commitItems({ set: { [key]: text }, remove: [] });
}

export function removeItem(key: string): Promise<void> {
  return commitItems({ set: {}, remove: [key] });
}

export function storedKeys(): string[] {
  requirePort();
  return [...mirror.keys()];
}

export function clearStore(): Promise<void> {
  const store = requirePort();
  mirror.clear();
  return store.clear();
}
