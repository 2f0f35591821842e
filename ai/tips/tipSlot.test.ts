import { describe, expect, it } from "vitest";
import { tipSlot } from "./tipSlot";

describe("tipSlot", () => {
  it.each([
    [0, "night"],
    [4, "night"],
    [5, "morning"],
    [9, "morning"],
    [11, "morning"],
    [12, "noon"],
    [17, "noon"],
    [18, "night"],
    [23, "night"],
  ])("hour %i is %s by parts of the day", (hour, slot) => {
    expect(tipSlot(hour, false)).toBe(slot);
  });

  it.each([
    [0, "h0"],
    [9, "h9"],
    [10, "h10"],
    [23, "h23"],
  ])("hour %i is %s when hourly", (hour, slot) => {
    expect(tipSlot(hour, true)).toBe(slot);
  });
});
