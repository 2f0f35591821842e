import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { loadStore } from "../../core/store/kvStore";
import { memoryPlatform } from "../../core/testing/memoryPlatform";
import { USER_ID_KEY } from "../../core/identity/userId";
import { deleteAccount } from "./accountOperations";

afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("deleteAccount", () => {
  it.each([
    ["clears every stored key, then reloads, with nothing to tell", false, null, 1],
    ["tells of a store that refuses to clear, and does not reload", true, { type: "error", message: "Failed to delete account data." }, 0],
  ])("%s", async (_case, clearFails, outcome, reloads) => {
    const fake = memoryPlatform({ [USER_ID_KEY]: "0a1b2c3d", profile: "{}", "logData/2024-05-02": "{}" });
    if (clearFails) fake.platform.store.clear = () => Promise.reject(new Error("disk full"));
    await loadStore(fake.platform.store);
    vi.spyOn(console, "error").mockImplementation(() => {});
    const reload = vi.fn();
    expect(await deleteAccount(reload)).toEqual(outcome);
    expect(reload).toHaveBeenCalledTimes(reloads);
    expect(fake.entries.size).toBe(clearFails ? 3 : 0);
  });
});
