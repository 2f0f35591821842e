import { describe, expect, it } from "vitest";
import { estimateBurn, usableWeight } from "./burnEstimate";

describe("estimateBurn", () => {
  it.each([
    // kcal/kg/h, weight as stored, minutes, whole kcal
    [8, 75, 30, 300], // Running (moderate) at the default profile
    [12, 75, 30, 450], // HIIT
    [12, 75, 45, 675],
    [2.5, 75, 30, 94], // Yoga: 93.75
    [2.5, 60, 11, 28], // 27.5 exactly; (11 / 60) first gives 27.4999… and would round down
    [2.5, 42, 130, 228], // 227.5, the same trap
    [3, 65, 10, 33], // 32.5
    [3.5, 75, 30, 131], // 131.25
    [8, "75", 30, 300],
    [8, "75.5", 30, 302],
    [8, "75,5", 30, 302],
    [8, 75, 0, 0],
    [8, 75, 22.5, 225],
  ])("%s kcal/kg/h × %j kg × %s min → %s kcal", (rate, weight, minutes, kcal) => {
    expect(estimateBurn(rate, weight, minutes)).toBe(kcal);
  });

  it.each([
    ["missing", undefined],
    ["empty text", ""],
    ["text that is no number", "abc"],
    ["zero", 0],
    ["negative", -70],
    ["infinite", Number.POSITIVE_INFINITY],
  ])("gives no figure for a %s weight", (_case, weight) => {
    expect(usableWeight(weight)).toBeUndefined();
    expect(estimateBurn(8, weight, 30)).toBeUndefined();
  });

  it("gives no figure for a duration that is not a number", () => {
    expect(estimateBurn(8, 75, Number.NaN)).toBeUndefined();
  });
});
