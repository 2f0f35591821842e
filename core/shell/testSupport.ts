import { memoryStore } from "../testing/storeFixture";

export { stored } from "../testing/records";

// Loads the store from an in-memory platform holding the given stored texts; returns
// the live map so tests can see what was committed.
export async function installMemoryStore(entries: Record<string, string> = {}): Promise<Map<string, string>> {
  return (await memoryStore(entries)).entries;
}
