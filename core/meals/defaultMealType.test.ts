import { describe, expect, it } from "vitest";
import { defaultMealType } from "./defaultMealType";

describe("defaultMealType", () => {
  it.each([
    [0, "Dinner"],
    [7, "Dinner"],
    [8, "Breakfast"],
    [12, "Breakfast"],
    [13, "Lunch"],
    [18, "Lunch"],
    [19, "Dinner"],
    [23, "Dinner"],
  ])("at %i:59 is %s", (hour, type) => {
    expect(defaultMealType(new Date(2024, 0, 1, hour, 59))).toBe(type);
  });
});
