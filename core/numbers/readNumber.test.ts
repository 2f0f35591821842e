import { describe, expect, it } from "vitest";
import { readNumber } from "./readNumber";

describe("readNumber", () => {
  it.each([
    // stored value, orZero, orNaN, orUndefined
    [75, 75, 75, 75],
    ["75", 75, 75, 75],
    [" 7.5 ", 7.5, 7.5, 7.5],
    ["7,5", 7.5, 7.5, 7.5],
    ["-5", -5, -5, -5],
    [".5", 0.5, 0.5, 0.5],
    [undefined, 0, 0, undefined],
    [null, 0, 0, undefined],
    ["", 0, 0, undefined],
    ["heavy", 0, Number.NaN, undefined],
    ["0x10", 0, Number.NaN, undefined],
    ["1e308", 0, Number.NaN, undefined],
    ["12abc", 0, Number.NaN, undefined],
    [Number.POSITIVE_INFINITY, 0, Number.NaN, undefined],
    [Number.NaN, 0, Number.NaN, undefined],
    [true, 0, Number.NaN, undefined],
    [{}, 0, Number.NaN, undefined],
  ])("%j → %s / %s / %s", (stored, orZero, orNaN, orUndefined) => {
    expect(readNumber(stored, "orZero")).toBe(orZero);
    expect(readNumber(stored, "orNaN")).toBe(orNaN);
    expect(readNumber(stored, "orUndefined")).toBe(orUndefined);
  });
});
