import { setPlatformForTests, type Platform } from "../platform";
import { encodeRecord } from "../store/codec";
import { loadStore } from "../store/kvStore";

// Installs an in-memory platform holding the given stored texts and loads the store
// from it; returns the live map so tests can see what was written.
export async function installMemoryStore(entries: Record<string, string> = {}): Promise<Map<string, string>> {
  const stored = new Map(Object.entries(entries));
  const platform: Platform = {
    kind: "browser",
    store: {
      load: async () => ({ entries: Object.fromEntries(stored), recoveredFile: null }),
      commit: async (changes) => {
        for (const [key, value] of Object.entries(changes.set)) stored.set(key, value);
        for (const key of changes.remove) stored.delete(key);
      },
      clear: async () => stored.clear(),
    },
    secrets: { get: async () => "", set: async () => {} },
    openExternal: async () => {},
    greet: async (name) => name,
    http: async () => {
      throw new Error("no network");
    },
    notify: async () => {},
    flush: async () => {},
  };
  setPlatformForTests(platform);
  await loadStore(platform.store);
  return stored;
}

// The stored text of a record, as the store itself would hold it.
export function stored(value: unknown): string {
  const text = encodeRecord(value);
  if (text === undefined) throw new Error("Test record cannot be encoded");
  return text;
}
