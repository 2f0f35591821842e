import { describe, expect, it, vi } from "vitest";
import { memoLast } from "./memoLast";

describe("memoLast", () => {
  it("derives again only when an input is another value than last time", () => {
    const derive = vi.fn((record: { n: number }, day: string) => `${record.n}@${day}`);
    const kept = memoLast(derive);
    const first = { n: 1 };
    expect(kept(first, "2026-12-18")).toBe("1@2026-12-18");
    expect(kept(first, "2026-12-18")).toBe("1@2026-12-18");
    expect(derive).toHaveBeenCalledTimes(1);

    // An equal but new record is a change: records are replaced, never edited in place.
    expect(kept({ n: 1 }, "2026-12-18")).toBe("1@2026-12-18");
    expect(kept({ n: 1 }, "2026-12-18")).toBe("1@2026-12-18");
    expect(kept(first, "2026-12-19")).toBe("1@2026-12-19");
    expect(derive).toHaveBeenCalledTimes(4);
  });

  it("takes NaN for the same input, and keeps the last result past a derivation that throws", () => {
    const derive = vi.fn((n: number) => {
      if (n < 0) throw new Error("negative");
      return n * 2;
    });
    const kept = memoLast(derive);
    expect(kept(Number.NaN)).toBeNaN();
    expect(kept(Number.NaN)).toBeNaN();
    expect(derive).toHaveBeenCalledTimes(1);
    expect(() => kept(-1)).toThrow("negative");
    expect(kept(Number.NaN)).toBeNaN();
    expect(derive).toHaveBeenCalledTimes(2);
  });
});
