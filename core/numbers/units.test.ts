import { describe, expect, it } from "vitest";
import { bodyUnits, cmToIn, inToCm, kgToLb, lbToKg, shownRange, shownText, storedFigure } from "./units";

describe("unit conversion", () => {
  it.each([
    // metric, imperial, to metric, to imperial
    [1, 2.204623, lbToKg, kgToLb],
    [68.0388555, 150, lbToKg, kgToLb],
    [0.45359237, 1, lbToKg, kgToLb],
    [2.54, 1, inToCm, cmToIn],
    [165.1, 65, inToCm, cmToIn],
    [80, 31.49606, inToCm, cmToIn],
  ])("%d metric ↔ %d imperial", (metric, imperial, toMetric, toImperial) => {
    expect(toImperial(metric)).toBeCloseTo(imperial, 3);
    expect(toMetric(imperial)).toBeCloseTo(metric, 3);
  });
});

describe("bodyUnits", () => {
  const imperial = bodyUnits("imperial");

  it.each([
    // quantity, stored, shown, stored again from what is shown
    ["weight", 68, 149.91, 68],
    ["weight", 68.04, 150, 68.04],
    ["weight", 75.5, 166.45, 75.5],
    ["length", 165, 64.96, 165],
    ["length", 165.1, 65, 165.1],
    ["length", 172.5, 67.91, 172.5],
  ] as const)("imperial %s: %d stored shows %d and saves back as %d", (quantity, stored, shown, again) => {
    expect(imperial[quantity].shown(stored)).toBe(shown);
    expect(imperial[quantity].metric(shown)).toBe(again);
  });

  it("stores what is typed in pounds and inches as kilograms and centimetres", () => {
    expect([imperial.weight.metric(150), imperial.length.metric(65)]).toEqual([68.04, 165.1]);
  });

  it.each([["metric"], [undefined], ["anything else"]])("%s keeps figures and words metric", (system) => {
    const units = bodyUnits(system);
    expect([units.weight.word, units.length.word, units.weight.shown(68.04), units.length.metric(165.1)]).toEqual(["kg", "cm", 68.04, 165.1]);
  });

  it("names the imperial words", () => {
    expect([imperial.weight.word, imperial.length.word]).toEqual(["lbs", "in"]);
  });

  it("converts a range of stored figures into the shown unit", () => {
    expect(shownRange(imperial.weight, 20, 500)).toEqual({ min: 44.09, max: 1102.31 });
    expect(shownRange(imperial.length, 50, 272)).toEqual({ min: 19.69, max: 107.09 });
    expect(shownRange(bodyUnits("metric").weight, 20, 500)).toEqual({ min: 20, max: 500 });
  });
});

describe("form texts", () => {
  const imperial = bodyUnits("imperial");
  it.each([
    ["150", 68.04],
    ["150,5", 68.27],
    ["", undefined],
    ["heavy", undefined],
  ])("%j lbs is stored as %s kg", (text, kg) => expect(storedFigure(text, imperial.weight)).toBe(kg));

  it.each([
    [165, "64.96"],
    [undefined, ""],
  ])("%s cm is shown as %j in", (cm, text) => expect(shownText(cm, imperial.length)).toBe(text));
});
