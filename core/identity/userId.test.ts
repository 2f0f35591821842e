import { afterEach, describe, expect, it, vi } from "vitest";
import { randomUuidV4 } from "./userId";

describe("randomUuidV4", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("builds a version-4 UUID where randomUUID is unavailable", () => {
    vi.stubGlobal("crypto", { getRandomValues: (bytes: Uint8Array) => bytes.fill(0xff) });
    expect(randomUuidV4()).toBe("ffffffff-ffff-4fff-bfff-ffffffffffff");
  });
});
