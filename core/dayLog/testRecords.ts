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
  return fake;
}

// How often the record was written since binding.
export function writesOf(fake: Awaited<ReturnType<typeof bindRecordsWith>>, key: string): number {
  return fake.state.writes.filter(([written]) => written === key).length;
}
