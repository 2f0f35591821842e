import { describe, expect, it } from "vitest";
import { memoryStore as storeWith, settle, quietStoreTests } from "../testing/storeFixture";
import { decodeRecord, encodeRecord } from "./codec";
import { readItem } from "./kvStore";
import { persistentRecord } from "./persistentRecord";
import { flushPendingWrites } from "./writeScheduler";

quietStoreTests();

describe("binding a record", () => {
  it("reads plain JSON, leaves it at start and stores the next change in the encoded form", async () => {
    const fake = await storeWith({ budgetSettings: '{"weekly":100,"monthly":500}' });
    const binding = persistentRecord("budgetSettings", { weekly: 200, monthly: 800 });
    expect(binding.get()).toEqual({ weekly: 100, monthly: 500 });
    await settle();
    expect(fake.state.commits).toEqual([]);
    binding.set((budget) => ({ ...budget, weekly: 120 }));
    await settle();
    expect(fake.entries.get("budgetSettings")).toBe(encodeRecord({ weekly: 120, monthly: 500 }));
  });

  it("writes a missing record at once, and nothing for one already stored", async () => {
    const fake = await storeWith({ kept: encodeRecord({ a: 1 })! });
    persistentRecord("kept", { a: 0 });
    persistentRecord("missing", { b: 2 });
    await settle();
    expect(fake.state.commits).toEqual([{ set: { missing: encodeRecord({ b: 2 }) }, remove: [] }]);
  });

  it("an unreadable text stays stored until a change replaces it", async () => {
    const fake = await storeWith({ goals: "%%% nonsense" });
    const binding = persistentRecord("goals", { calories: 2500 });
    await settle();
    expect(fake.entries.get("goals")).toBe("%%% nonsense");
    binding.set({ calories: 2000 });
    await settle();
    expect(decodeRecord(fake.entries.get("goals")!)).toEqual({ calories: 2000 });
  });

  it("passes what was stored through the record's reader", async () => {
    await storeWith({ budgetSettings: encodeRecord({ weekly: "120", monthly: 500 })! });
    const read = (stored: unknown) => ({ ...(stored as object), weekly: Number((stored as { weekly: unknown }).weekly) });
    expect(persistentRecord("budgetSettings", { weekly: 200 }, { read }).get()).toEqual({ weekly: 120, monthly: 500 });
  });

  it.each([
    ["an undecodable text", "%%% nonsense"],
    ["an encoded null", encodeRecord(null)!],
    ["an empty text", ""],
  ])("uses the default for %s", async (_label, stored) => {
    await storeWith({ activeWorkoutPlan: stored });
    expect(persistentRecord("activeWorkoutPlan", { id: "default" }).get()).toEqual({ id: "default" });
  });

  it("keeps stored falsy values and does not merge with the default", async () => {
    await storeWith({ flags: encodeRecord({ enabled: false })!, count: encodeRecord(0)! });
    expect(persistentRecord("flags", { enabled: true, extra: 1 }).get()).toEqual({ enabled: false });
    expect(persistentRecord("count", 5).get()).toBe(0);
  });
});

describe("changing a record", () => {
  it("writes the whole record on every change, in order, and notifies readers", async () => {
    const fake = await storeWith();
    const binding = persistentRecord<number[]>("list", []);
    const seen: number[][] = [];
    binding.subscribe(() => seen.push(binding.get()));
    await settle();
    binding.set([1]);
    await settle();
    binding.set((previous) => [...previous, 2]);
    await settle();
    expect(seen).toEqual([[1], [1, 2]]);
    expect(fake.state.writes.map(([, text]) => decodeRecord(text))).toEqual([[], [1], [1, 2]]);
  });

  it("changes made in one event land as one commit of the latest values, records in order of change", async () => {
    const fake = await storeWith();
    const first = persistentRecord("first", 0);
    const second = persistentRecord("second", 0);
    await settle();
    fake.state.writes.length = 0;
    fake.state.commits.length = 0;
    second.set(1);
    first.set(1);
    second.set(2);
    expect(second.get()).toBe(2);
    await settle();
    expect(fake.state.commits).toHaveLength(1);
    expect(fake.state.writes.map(([key, text]) => [key, decodeRecord(text)])).toEqual([["second", 2], ["first", 1]]);
  });

  it("flushPendingWrites writes at once, so closing the window loses nothing", async () => {
    const fake = await storeWith();
    const binding = persistentRecord("goals", { calories: 2500 });
    binding.set({ calories: 1900 });
    flushPendingWrites();
    expect(decodeRecord(fake.entries.get("goals")!)).toEqual({ calories: 1900 });
  });

  it("stores a record with an emoji as plain JSON so nothing is lost", async () => {
    const fake = await storeWith();
    const binding = persistentRecord("aiInsights", { insights: null as string | null });
    binding.set({ insights: "🏆 Great week" });
    await settle();
    expect(JSON.parse(fake.entries.get("aiInsights")!)).toEqual({ insights: "🏆 Great week" });
    expect(persistentRecord("aiInsights", { insights: null }).get()).toEqual({ insights: "🏆 Great week" });
  });

  it("a refused write is logged and the value in memory stays", async () => {
    const fake = await storeWith();
    const binding = persistentRecord("goals", { calories: 2500 });
    fake.state.failWrites = true;
    binding.set({ calories: 1800 });
    await settle();
    expect(binding.get()).toEqual({ calories: 1800 });
    expect(console.error).toHaveBeenCalledWith('Error writing to localStorage for key "goals":', expect.any(Error));
    expect(readItem("goals")).toBe(encodeRecord({ calories: 1800 }));
  });

  it("plain-form records are read with a JSON parse only", async () => {
    const fake = await storeWith({ aiChatHistory: btoa("[1]") });
    const binding = persistentRecord<unknown[]>("aiChatHistory", [], { form: "plain" });
    expect(binding.get()).toEqual([]);
    binding.set([{ role: "user", text: "hi ✨" }]);
    await settle();
    expect(fake.entries.get("aiChatHistory")).toBe('[{"role":"user","text":"hi ✨"}]');
  });
});
