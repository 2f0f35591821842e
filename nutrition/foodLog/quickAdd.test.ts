import { describe, expect, it } from "vitest";
import { macroArcs, RING_CIRCUMFERENCE } from "./macroRing";
import { hasQuickAddRefusal, quickAddEntry } from "./quickAdd";

describe("Quick Add", () => {
  const fields = (calories: string, protein = "") => ({ calories, protein, carbs: "", fat: "" });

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

  it.each([
    ["12.5", "1,5", 12.5, 1.5],
    ["007", "", 7, 0],
    ["10000", "1000", 10000, 1000],
  ])("reads calories %j and protein %j as typed", (calories, protein, kcal, grams) => {
    expect(quickAddEntry(fields(calories, protein), "Lunch", 1)).toMatchObject({ calories: kcal, protein: grams });
  });

  it.each([
    ["", ""],
    ["0", ""],
    ["000", ""],
    ["-5", ""],
    ["9".repeat(330), ""],
    ["1e3", ""],
    ["10000.5", ""],
    ["350", "-5"],
    ["350", "1001"],
    ["350", "0x10"],
  ])("refuses calories %j with protein %j", (calories, protein) => {
    expect(quickAddEntry(fields(calories, protein), "Lunch", 1)).toBeNull();
  });

  it.each([
    [fields(""), false],
    [fields("350", "20"), false],
    [fields("0"), false],
    [fields("-5"), true],
    [fields("350", "abc"), true],
    [fields("99999"), true],
  ])("%j holds a refusal: %s", (typed, refused) => {
    expect(hasQuickAddRefusal(typed)).toBe(refused);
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
