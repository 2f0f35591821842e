import { describe, expect, it } from "vitest";
import { decodeStoredText, encodeStoredText, recordFromRows, recordsKeptWhole } from "./storedRecords";

const b64 = (value: unknown) => Buffer.from(JSON.stringify(value), "latin1").toString("base64");

describe("stored texts", () => {
  it.each([
    ["Latin-1 text as Base64", { name: "Café", kcal: 120 }, b64({ name: "Café", kcal: 120 })],
    ["a character above U+00FF as plain JSON", { name: "Tee 🍵" }, '{"name":"Tee 🍵"}'],
    ["a bare number", 1234, b64(1234)],
  ])("%s", (_case, value, stored) => {
    expect(encodeStoredText(value)).toBe(stored);
    expect(decodeStoredText(stored)).toEqual(value);
  });

  it("reads plain JSON that is also valid Base64", () => {
    expect(decodeStoredText("1234")).toBe(1234);
  });

  it("names the row it cannot read", () => {
    expect(() => decodeStoredText("not json", "logData/2024-05-02")).toThrow(/logData\/2024-05-02/);
  });
});

describe("recordFromRows", () => {
  const day = (kcal: number) => ({ meals: [{ name: "Oats", calories: kcal }], water: 1 });

  it.each([
    ["one row per day", { "logData/2024-05-01": b64(day(1)), "logData/2024-05-02": '{"meals":[],"water":"🥛"}' }, { "2024-05-01": day(1), "2024-05-02": { meals: [], water: "🥛" } }],
    ["an old whole-record row", { logData: b64({ "2024-05-01": day(1) }) }, { "2024-05-01": day(1) }],
    ["both, the day rows being the newer", { logData: b64({ "2024-05-01": day(1), "2024-04-30": day(3) }), "logData/2024-05-01": b64(day(2)) }, { "2024-04-30": day(3), "2024-05-01": day(2) }],
    ["no rows at all: an empty record", {}, {}],
    ["rows of other records left out", { "mealPlan/2024-05-01": b64({ lunch: [] }), logDataX: b64(1), "logData/2024-05-01": b64(day(1)) }, { "2024-05-01": day(1) }],
  ])("assembles a day-keyed record from %s", (_case, rows, expected) => {
    expect(recordFromRows("logData", rows)).toEqual(expected);
  });

  it.each([
    ["stored", { goals: b64({ calories: 2000 }) }, { calories: 2000 }],
    ["missing", {}, null],
  ])("reads a record kept whole when %s", (_case, rows, expected) => {
    expect(recordFromRows("goals", rows)).toEqual(expected);
  });
});

describe("recordsKeptWhole", () => {
  it("leaves out the rows of records kept by day, old or new", () => {
    expect(recordsKeptWhole(["profile", "logData/2024-05-01", "mealPlan", "goals", "journal/2024-05-02", "logDataX"])).toEqual([
      "goals",
      "logDataX",
      "profile",
    ]);
  });
});
