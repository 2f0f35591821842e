import { describe, expect, it, vi } from "vitest";
import { createRunningFlag } from "./runningFlag";

describe("createRunningFlag", () => {
  it("refuses a second task while one runs and frees itself after a failure", async () => {
    const flag = createRunningFlag();
    const seen = vi.fn();
    flag.subscribe(() => seen(flag.isRunning()));
    let fail!: (error: Error) => void;
    const first = flag.run(() => new Promise((_, reject) => (fail = reject)));
    expect(flag.run(async () => "second")).toBeNull();
    fail(new Error("boom"));
    await expect(first).rejects.toThrow("boom");
    expect(flag.isRunning()).toBe(false);
    await expect(flag.run(async () => "third")).resolves.toBe("third");
    expect(seen.mock.calls).toEqual([[true], [false], [true], [false]]);
  });

  it("frees itself when the task throws before returning a promise", async () => {
    const flag = createRunningFlag();
    await expect(
      flag.run(() => {
        throw new Error("at once");
      }),
    ).rejects.toThrow("at once");
    expect(flag.isRunning()).toBe(false);
  });
});
