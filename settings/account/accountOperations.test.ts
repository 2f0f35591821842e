import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { installMemoryStore } from "../../core/shell/testSupport";
import { loadStore } from "../../core/store/kvStore";
import { memoryPlatform } from "../../core/testing/memoryPlatform";
import { deleteAccount, readOrCreateUserId } from "./accountOperations";
import { USER_ID_KEY } from "./userId";

afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("readOrCreateUserId", () => {
  it("creates the id once, as bare text, and returns the same id afterwards", async () => {
    const stored = await installMemoryStore();
    const makeUuid = vi.fn(() => "9F3A12BC-1111-4222-8333-444455556666");
    const first = readOrCreateUserId(makeUuid);
    expect(first).toBe("9f3a12bc");
    await vi.waitFor(() => expect(stored.get(USER_ID_KEY)).toBe("9f3a12bc"));
    expect(readOrCreateUserId(makeUuid)).toBe(first);
    expect(makeUuid).toHaveBeenCalledTimes(1);
  });

  it("keeps an id stored by an earlier start", async () => {
    await installMemoryStore({ [USER_ID_KEY]: "0a1b2c3d" });
    expect(readOrCreateUserId(() => "ffffffff-ffff-4fff-bfff-ffffffffffff")).toBe("0a1b2c3d");
  });

  it("makes ids of eight lower-case hex digits", async () => {
    await installMemoryStore();
    expect(readOrCreateUserId()).toMatch(/^[0-9a-f]{8}$/);
  });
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
