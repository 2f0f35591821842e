import { describe, expect, it } from "vitest";
import { memoryStore, settle, quietStoreTests } from "../testing/storeFixture";
import { decodeRecord, encodeRecord } from "./codec";
import { dayRecord, dayRowKey } from "./dayRecord";

type Days = Record<string, { water?: number; note?: string }>;

const rows = (days: Days) => Object.fromEntries(Object.entries(days).map(([day, value]) => [dayRowKey("logData", day), encodeRecord(value)!]));

quietStoreTests();

describe("a record kept by day", () => {
  it("is read whole from its rows and writes nothing at start", async () => {
    const fake = await memoryStore({ ...rows({ "2025-03-04": { water: 2 }, "2025-03-05": { water: 5 } }), other: "x" });
    const binding = dayRecord<Days>("logData", {});
    expect(binding.get()).toEqual({ "2025-03-04": { water: 2 }, "2025-03-05": { water: 5 } });
    await settle();
    expect(fake.state.commits).toEqual([]);
  });

  it.each([
    ["changing one day writes that day only", (days: Days) => ({ ...days, "2025-03-05": { water: 6 } }), { set: rows({ "2025-03-05": { water: 6 } }), remove: [] }],
    ["adding a day writes it", (days: Days) => ({ ...days, "2025-03-06": { water: 1 } }), { set: rows({ "2025-03-06": { water: 1 } }), remove: [] }],
    [
      "removing a day removes its row",
      ({ "2025-03-04": _dropped, ...days }: Days) => days,
      { set: {}, remove: [dayRowKey("logData", "2025-03-04")] },
    ],
  ])("%s", async (_label, change, expected) => {
    const fake = await memoryStore(rows({ "2025-03-04": { water: 2 }, "2025-03-05": { water: 5 } }));
    const binding = dayRecord<Days>("logData", {});
    binding.set(change);
    await settle();
    expect(fake.state.commits).toEqual([expected]);
    expect(dayRecord<Days>("logData", {}).get()).toEqual(binding.get());
  });

  it("keeps a day holding characters above U+00FF as plain JSON", async () => {
    const fake = await memoryStore();
    const binding = dayRecord<Days>("logData", {});
    binding.set({ "2025-03-05": { note: "寿司 🍣" } });
    await settle();
    expect(fake.entries.get(dayRowKey("logData", "2025-03-05"))).toBe('{"note":"寿司 🍣"}');
    expect(dayRecord<Days>("logData", {}).get()).toEqual({ "2025-03-05": { note: "寿司 🍣" } });
  });

  it("sends the days of a refused commit with the next one", async () => {
    const fake = await memoryStore();
    const binding = dayRecord<Days>("logData", {});
    fake.state.failWrites = true;
    binding.set({ "2025-03-05": { water: 1 } });
    await settle();
    expect(console.error).toHaveBeenCalledWith('Error writing to localStorage for key "logData":', expect.any(Error));
    fake.state.failWrites = false;
    binding.set((days) => ({ ...days, "2025-03-06": { water: 2 } }));
    await settle();
    expect(dayRecord<Days>("logData", {}).get()).toEqual({ "2025-03-05": { water: 1 }, "2025-03-06": { water: 2 } });
  });

  it("leaves an unreadable row in the store and reads the others", async () => {
    const fake = await memoryStore({ ...rows({ "2025-03-05": { water: 5 } }), [dayRowKey("logData", "2025-03-06")]: "%%%" });
    expect(dayRecord<Days>("logData", {}).get()).toEqual({ "2025-03-05": { water: 5 } });
    await settle();
    expect(fake.entries.get(dayRowKey("logData", "2025-03-06"))).toBe("%%%");
  });
});

describe("a store written with the whole record under its key", () => {
  it("moves it to one row per day in one commit that also removes the old row", async () => {
    const whole = { "2025-03-04": { water: 2 }, "2025-03-05": { water: 5 } };
    const fake = await memoryStore({ logData: encodeRecord(whole)! });
    const binding = dayRecord<Days>("logData", {});
    expect(binding.get()).toEqual(whole);
    await settle();
    expect(fake.state.commits).toEqual([{ set: rows(whole), remove: ["logData"] }]);
    expect(fake.entries.has("logData")).toBe(false);
    expect(dayRecord<Days>("logData", {}).get()).toEqual(whole);
  });

  it("keeps the old row when the move fails, and moves it with the next commit", async () => {
    const whole = { "2025-03-04": { water: 2 } };
    const fake = await memoryStore({ logData: encodeRecord(whole)! });
    fake.state.failWrites = true;
    const binding = dayRecord<Days>("logData", {});
    await settle();
    expect(decodeRecord(fake.entries.get("logData")!)).toEqual(whole);
    fake.state.failWrites = false;
    binding.set((days) => ({ ...days, "2025-03-05": { water: 1 } }));
    await settle();
    expect(fake.entries.has("logData")).toBe(false);
    expect(dayRecord<Days>("logData", {}).get()).toEqual({ ...whole, "2025-03-05": { water: 1 } });
  });

  it("prefers a day row over the same day in an old whole record", async () => {
    await memoryStore({ logData: encodeRecord({ "2025-03-05": { water: 1 } })!, ...rows({ "2025-03-05": { water: 7 } }) });
    expect(dayRecord<Days>("logData", {}).get()).toEqual({ "2025-03-05": { water: 7 } });
  });

  it("leaves an old whole record that cannot be read where it is", async () => {
    const fake = await memoryStore({ logData: "%%% nonsense" });
    expect(dayRecord<Days>("logData", {}).get()).toEqual({});
    await settle();
    expect(fake.entries.get("logData")).toBe("%%% nonsense");
  });
});
