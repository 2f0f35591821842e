import { afterEach, describe, expect, it, vi } from "vitest";
import { installMemoryStore } from "../../core/shell/testSupport";
import { randomUuidV4, readOrCreateUserId, USER_ID_KEY } from "./userId";

describe("readOrCreateUserId", () => {
  afterEach(() => vi.unstubAllGlobals());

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

  it("builds a version-4 UUID where randomUUID is unavailable", () => {
    vi.stubGlobal("crypto", { getRandomValues: (bytes: Uint8Array) => bytes.fill(0xff) });
    expect(randomUuidV4()).toBe("ffffffff-ffff-4fff-bfff-ffffffffffff");
  });

  it("makes ids of eight lower-case hex digits", async () => {
    await installMemoryStore();
    expect(readOrCreateUserId()).toMatch(/^[0-9a-f]{8}$/);
  });
});
