import { afterEach, beforeEach, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { loadStore } from "../store/kvStore";
import { discardPendingWrites } from "../store/writeScheduler";
import { memoryPlatform } from "./memoryPlatform";

// A loaded store over an in-memory platform holding `initial` (stored texts).
export async function memoryStore(initial: Record<string, string> = {}) {
  // Bindings of an earlier test may still have writes waiting.
  discardPendingWrites();
  const fake = memoryPlatform(initial);
  setPlatformForTests(fake.platform);
  await loadStore(fake.platform.store);
  return fake;
}

// Lets a scheduled commit run.
export const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

// Store tests provoke read and write failures on purpose: their console messages are
// silenced, and each test starts with no platform installed.
export function quietStoreTests(): void {
  beforeEach(() => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => {
    vi.restoreAllMocks();
    setPlatformForTests(null);
  });
}
