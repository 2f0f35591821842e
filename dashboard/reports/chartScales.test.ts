import { describe, expect, it } from "vitest";
import { calorieTop, fractionOf, spreadX, weightAxis, weightFraction, workoutFractions } from "./chartScales";

describe("calorieTop", () => {
  it.each([
    ["the goal above every day", [1500, 1800], 2000, 2200],
    ["a day above the goal", [2500, 1000], 2000, 2750],
    ["no goal", [1000], undefined, 1100],
    ["a goal of 0 and no intake", [0, 0], 0, 0],
    ["no goal and no columns", [], undefined, 0],
    ["a negative day", [-300], 0, 0],
    ["an unreadable day", [Number.NaN, 500], 0, 550],
    ["a sum too large to scale", [Number.MAX_VALUE], 0, 0],
  ])("%s", (_case, values, goal, expected) => {
    expect(calorieTop(values, goal)).toBeCloseTo(expected);
  });
});

describe("fractionOf", () => {
  it.each([
    [2000, 2200, 1 / 1.1],
    [0, 2200, 0],
    [3000, 2200, 1],
    [-5, 2200, 0],
    [100, 0, 0],
    [100, Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 100, 0],
  ])("%s of %s is %s", (value, top, expected) => {
    expect(fractionOf(value, top)).toBeCloseTo(expected);
  });
});

describe("weightAxis", () => {
  it.each([
    ["one weight: 1 kg either side", [75, 75, 75], 74, 76],
    ["80.0 and 80.5: padding 1 below a 2 kg range", [80, 80.5, undefined], 79, 81.5],
    ["a 10 kg range: a tenth of it", [70, 80], 69, 81],
    ["exactly 2 kg apart", [70, 72], 69.8, 72.2],
  ])("%s", (_case, weights, bottom, top) => {
    const axis = weightAxis(weights)!;
    expect(axis.bottom).toBeCloseTo(bottom);
    expect(axis.top).toBeCloseTo(top);
  });

  it("has no axis without a weight", () => {
    expect(weightAxis([undefined, undefined])).toBeNull();
    expect(weightAxis([])).toBeNull();
  });

  it("places weights from the bottom up", () => {
    const axis = { bottom: 79, top: 81.5 };
    expect(weightFraction(79, axis)).toBe(0);
    expect(weightFraction(80.25, axis)).toBeCloseTo(0.5);
    expect(weightFraction(81.5, axis)).toBe(1);
  });
});

describe("spreadX", () => {
  it.each([
    [0, 7, 500, 0],
    [3, 7, 500, 250],
    [6, 7, 500, 500],
    [0, 1, 500, 250],
  ])("column %i of %i across %i sits at %s", (index, count, width, expected) => {
    expect(spreadX(index, count, width)).toBe(expected);
  });
});

describe("workoutFractions", () => {
  it.each([
    ["days: four fill a column, two half", [4, 2, 0], false, [1, 0.5, 0]],
    ["days: more than four stay clipped", [6], false, [1]],
    ["weeks: full at seven", [7, 3, 0], true, [1, 3 / 7, 0]],
    ["weeks: full at the busiest week above seven", [14, 7], true, [1, 0.5]],
    ["no weeks", [], true, []],
  ])("%s", (_case, workouts, isWeekly, expected) => {
    const fractions = workoutFractions(workouts, isWeekly);
    expect(fractions).toHaveLength(expected.length);
    fractions.forEach((fraction, index) => expect(fraction).toBeCloseTo(expected[index]));
  });
});
