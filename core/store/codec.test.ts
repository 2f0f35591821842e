import { afterEach, describe, expect, it, vi } from "vitest";
import { decodeRecord, encodeRecord, storedRecordText } from "./codec";

afterEach(() => vi.restoreAllMocks());

describe("encoded records", () => {
  it.each([
    ["an object", { weekly: 100, monthly: 500 }],
    ["a list", [1, "two", { three: 3 }]],
    ["Latin-1 text", { name: "Crème brûlée ½" }],
    ["falsy values", { a: false, b: 0, c: "", d: [], e: {} }],
  ])("round-trips %s", (_label, value) => {
    expect(decodeRecord(encodeRecord(value)!)).toEqual(value);
  });

  it("writes Base64 of the compact JSON text", () => {
    expect(encodeRecord({ a: 1 })).toBe(btoa('{"a":1}'));
  });

  it.each([
    ["a character above U+00FF", { name: "寿司" }],
    ["a circular value", (() => { const o: Record<string, unknown> = {}; o.self = o; return o; })()],
    ["undefined", undefined],
  ])("gives nothing for %s and logs", (_label, value) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(encodeRecord(value)).toBeUndefined();
    expect(error).toHaveBeenCalledWith("Failed to encode data:", expect.anything());
  });
});

describe("decodeRecord", () => {
  it("reads plain JSON after a warning", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(decodeRecord('{"weekly":100,"monthly":500}')).toEqual({ weekly: 100, monthly: 500 });
    expect(warn).toHaveBeenCalledWith("Failed to decode data, attempting direct parse:", expect.anything());
  });

  it("gives nothing for text that is neither form", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(decodeRecord("not json at all {")).toBeUndefined();
    expect(error).toHaveBeenCalledWith("Failed to parse data directly:", expect.anything());
  });
});

describe("storedRecordText", () => {
  it("keeps a record with characters above U+00FF as plain JSON, readable again", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const record = { title: "📈 Weekly insights", note: "Ünïcødé and 寿司" };
    const text = storedRecordText(record)!;
    expect(text).toBe(JSON.stringify(record));
    expect(decodeRecord(text)).toEqual(record);
  });

  it("uses the encoded form whenever it can hold the text", () => {
    expect(storedRecordText({ name: "café" })).toBe(encodeRecord({ name: "café" }));
  });
});
