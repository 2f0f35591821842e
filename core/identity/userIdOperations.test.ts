import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { installMemoryStore } from "../shell/testSupport";
import { USER_ID_KEY } from "./userId";
import { readOrCreateUserId } from "./userIdOperations";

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
