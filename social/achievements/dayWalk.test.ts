import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { dayNumber, dayWalker } from "./dayWalk";

describe("dayWalker", () => {
  // Over eight years, leap days and century rules included, it agrees with the Date-based step.
  it.each<[string, -1 | 1]>([
    ["2025-03-01", -1],
    ["1999-12-31", 1],
    ["2100-03-01", -1],
  ])("from %s in direction %i gives the same days as shiftDayKey, numbered one apart", (start, direction) => {
    const walker = dayWalker(start, direction);
    let expected = start;
    for (let step = 0; step < 8 * 366; step++) {
      const previous = expected;
      expected = shiftDayKey(expected, direction);
      expect(walker.next()).toBe(expected);
      expect(dayNumber(expected) - dayNumber(previous)).toBe(direction);
    }
  });
});
