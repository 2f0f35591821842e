import { expect, it, vi } from "vitest";
import { dayRecordKeys, defaultRecord, recordKeys } from "../records/schema";
import { memoryStore, settle, quietStoreTests } from "../testing/storeFixture";
import { clearAllData } from "./clearAllData";
import { decodeRecord, encodeRecord } from "./codec";
import { readItem } from "./kvStore";
import { bindRootRecords, rootRecord } from "./rootRecords";

quietStoreTests();

it("first start: every record takes its default, and all but the empty day records are written in one commit", async () => {
  const fake = await memoryStore();
  bindRootRecords();
  await settle();
  const wholeKeys = recordKeys.filter((key) => !dayRecordKeys.includes(key));
  expect(fake.state.commits).toHaveLength(1);
  expect(Object.keys(fake.state.commits[0].set)).toEqual(wholeKeys);
  for (const key of recordKeys) expect(rootRecord(key).get()).toEqual(defaultRecord(key));
  for (const key of wholeKeys) expect(decodeRecord(fake.entries.get(key)!)).toEqual(defaultRecord(key));
});

it("a store written whole by the previous version opens with every record equal, and keeps it so", async () => {
  const previous = {
    profile: { name: "Ada", age: "36", weight: "68", height: 165, hasCompletedOnboarding: true },
    goals: { calories: "1900", protein: 120, carbs: 200, fat: 60, sugar: 30, fiber: 25, sodium: 2300, water: 8 },
    logData: { "2025-03-05": { meals: [{ id: 1, name: "Apple", calories: 52, protein: 0, carbs: 14, fat: 0, mealType: "Snacks" }], water: 3, lastWaterLogTime: null } },
    mealPlan: { "2025-03-05": { breakfast: [], lunch: [], dinner: [], snacks: [{ id: 1, name: "Apple", calories: 52 }] } },
    sleepLog: { "2025-03-04": { bedtime: "23:00", wakeup: "07:00", duration: 8 } },
    journal: { "2025-03-05": { mood: "good", note: "Fine", didWorkout: true } },
  };
  const fake = await memoryStore(Object.fromEntries(Object.entries(previous).map(([key, value]) => [key, encodeRecord(value)!])));
  bindRootRecords();
  await settle();
  const expected = {
    ...previous,
    profile: { ...previous.profile, age: 36, weight: 68 },
    goals: { ...previous.goals, calories: 1900 },
  };
  for (const [key, value] of Object.entries(expected)) expect(rootRecord(key as keyof typeof previous).get()).toEqual(value);
  // The day records moved to rows in the first commit; a fresh start reads them back equal.
  expect(fake.entries.has("logData")).toBe(false);
  expect(fake.entries.get("logData/2025-03-05")).toBe(encodeRecord(previous.logData["2025-03-05"]));
  await memoryStore(Object.fromEntries(fake.entries));
  bindRootRecords();
  for (const [key, value] of Object.entries(expected)) expect(rootRecord(key as keyof typeof previous).get()).toEqual(value);
});

it("clearAllData removes every key, also unknown ones and day rows, then reloads", async () => {
  const fake = await memoryStore({ stray: "x", "logData/2025-03-05": encodeRecord({ meals: [] })! });
  bindRootRecords();
  rootRecord("goals").set((goals) => ({ ...goals, calories: 1 }));
  const reload = vi.fn();
  await clearAllData(reload);
  await settle();
  // A change still waiting to be written must not bring the record back.
  expect(fake.entries.size).toBe(0);
  expect(readItem("goals")).toBeNull();
  expect(reload).toHaveBeenCalledOnce();
});
