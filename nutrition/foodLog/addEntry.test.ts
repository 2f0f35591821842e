import { describe, expect, it } from "vitest";
import { hasOnlyFiniteFigures, type IncomingEntry } from "./addEntry";

const oats: IncomingEntry = { name: "Oats", calories: 350, protein: 12, carbs: 60, fat: 6 };

describe("hasOnlyFiniteFigures", () => {
  it.each<[string, Partial<Record<string, unknown>>, boolean]>([
    ["plain figures", {}, true],
    ["a decimal and an extra figure", { calories: 350.5, sugar: 4 }, true],
    ["Infinity calories", { calories: Number.POSITIVE_INFINITY }, false],
    ["NaN protein", { protein: Number.NaN }, false],
    ["null fat", { fat: null }, false],
    ["calories as text", { calories: "350" }, false],
    ["an extra figure that is NaN", { sugar: Number.NaN }, false],
  ])("%s: %s", (_, change, expected) => {
    // Malformed on purpose: what an untyped reply could hand in.
    expect(hasOnlyFiniteFigures({ ...oats, ...change } as IncomingEntry)).toBe(expected);
  });
});
