import { setPlatformForTests } from "../platform";
import { stored } from "../shell/testSupport";
import { loadStore } from "../store/kvStore";
import { bindRootRecords } from "../store/rootRecords";
import { memoryPlatform } from "../testing/memoryPlatform";
import { discardPendingWrites, flushPendingWrites } from "../store/writeScheduler";

// Binds the root records over an in-memory platform holding `records` (plain values).
export async function bindRecordsWith(records: Record<string, unknown> = {}) {
  discardPendingWrites();
  const fake = memoryPlatform(Object.fromEntries(Object.entries(records).map(([key, value]) => [key, stored(value)])));
  setPlatformForTests(fake.platform);
  await loadStore(fake.platform.store);
  bindRootRecords();
  flushPendingWrites();
  fake.state.writes.length = 0;
  fake.state.commits.length = 0;
  return fake;
}

// How many commits since binding changed the record (its own key or, for a record
// kept by day, any of its day rows).
export function writesOf(fake: Awaited<ReturnType<typeof bindRecordsWith>>, key: string): number {
  const isOfRecord = (stored: string) => stored === key || stored.startsWith(`${key}/`);
  return fake.state.commits.filter((commit) => [...Object.keys(commit.set), ...commit.remove].some(isOfRecord)).length;
}
