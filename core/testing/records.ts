import { encodeRecord } from "../store/codec";
import { bindRootRecords } from "../store/rootRecords";
import { flushPendingWrites } from "../store/writeScheduler";
import { memoryStore } from "./storeFixture";

// The stored text of a record, as the store itself would hold it.
export function stored(value: unknown): string {
  const text = encodeRecord(value);
  if (text === undefined) throw new Error("Test record cannot be encoded");
  return text;
}

// Binds the root records over an in-memory store holding these stored texts; what the
// first start writes is committed and forgotten, so a test sees only its own writes.
export async function bindStoredRecords(texts: Record<string, string> = {}) {
  const fake = await memoryStore(texts);
  bindRootRecords();
  flushPendingWrites();
  fake.state.writes.length = 0;
  fake.state.commits.length = 0;
  return fake;
}

// The same, from plain record values.
export function bindRecordsWith(records: Record<string, unknown> = {}) {
  return bindStoredRecords(Object.fromEntries(Object.entries(records).map(([key, value]) => [key, stored(value)])));
}

// How many commits since binding changed the record (its own key or, for a record
// kept by day, any of its day rows).
export function writesOf(fake: Awaited<ReturnType<typeof bindStoredRecords>>, key: string): number {
  const isOfRecord = (text: string) => text === key || text.startsWith(`${key}/`);
  return fake.state.commits.filter((commit) => [...Object.keys(commit.set), ...commit.remove].some(isOfRecord)).length;
}
