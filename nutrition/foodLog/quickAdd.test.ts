import { describe, expect, it } from "vitest";
import { macroArcs, RING_CIRCUMFERENCE } from "./macroRing";
import { acceptsQuickAddText, quickAddEntry } from "./quickAdd";

describe("Quick Add", () => {
  it.each([
    ["", true],
    ["250", true],
    ["007", true],
    ["2.5", false],
    ["-1", false],
    ["1e3", false],
    [" 5", false],
    ["٣", false],
  ])("takes %j: %s", (text, taken) => {
    expect(acceptsQuickAddText(text)).toBe(taken);
  });

  it("builds the entry with empty fields as 0", () => {
    expect(quickAddEntry({ calories: "350", protein: "20", carbs: "", fat: "" }, "Snacks", 3)).toEqual({
      id: 3,
      name: "Quick Add",
      calories: 350,
      protein: 20,
      carbs: 0,
      fat: 0,
      mealType: "Snacks",
    });
  });

  it.each(["", "0", "000"])("refuses calories %j", (calories) => {
    expect(quickAddEntry({ calories, protein: "10", carbs: "", fat: "" }, "Lunch", 1)).toBeNull();
  });
});

describe("macroArcs", () => {
  it("splits the ring by energy share, each arc starting where the last ended", () => {
    const arcs = macroArcs({ protein: 25, carbs: 50, fat: 100 / 9 })!;
    expect(arcs.map((arc) => [arc.key, Math.round(arc.share)])).toEqual([
      ["protein", 25],
      ["carbs", 50],
      ["fat", 25],
    ]);
    expect(arcs[1].offset).toBeCloseTo(arcs[0].length);
    expect(arcs[2].offset + arcs[2].length).toBeCloseTo(RING_CIRCUMFERENCE);
  });

  it("has no chart without macros", () => {
    expect(macroArcs({ protein: 0, carbs: 0, fat: 0 })).toBeNull();
    expect(macroArcs({})).toBeNull();
  });
});
