import { describe, expect, it } from "vitest";
import type { WeightLog } from "../../core/records/body";
import { reportPeriods } from "./reportRange";
import { periodWeights, sortedWeightDays, weightHistory } from "./weightSeries";

// A Wednesday; the seven days run from 2025-01-09.
const TODAY = "2025-01-15";
const weekWeights = (weightLog: WeightLog, profileWeight: number | undefined) =>
  periodWeights(weightLog, sortedWeightDays(weightLog), reportPeriods("days7", TODAY), profileWeight);

describe("the weight each day of the range carries", () => {
  it.each([
    ["no entries: the profile's weight", {}, 75, [75, 75, 75, 75, 75, 75, 75]],
    ["an entry seven days before today starts it", { "2025-01-08": 80, "2025-01-01": 90 }, 75, [80, 80, 80, 80, 80, 80, 80]],
    ["else the most recent one before", { "2024-12-20": 82, "2024-11-01": 90 }, 75, [82, 82, 82, 82, 82, 82, 82]],
    ["an entry inside the range does not start it", { "2025-01-11": 79 }, 75, [75, 75, 79, 79, 79, 79, 79]],
    ["each weighed day replaces the weight", { "2025-01-08": 80, "2025-01-09": 80.5, "2025-01-13": 79.8 }, 75, [80.5, 80.5, 80.5, 80.5, 79.8, 79.8, 79.8]],
    ["an entry after today is ignored", { "2025-01-20": 70 }, 75, [75, 75, 75, 75, 75, 75, 75]],
    ["no profile weight: unknown until the first entry", { "2025-01-12": 81 }, undefined, [undefined, undefined, undefined, 81, 81, 81, 81]],
  ])("%s", (_case, weightLog, profileWeight, expected) => {
    expect(weekWeights(weightLog as WeightLog, profileWeight)).toEqual(expected);
  });

  it("gives each week of the year the weight it ended with", () => {
    const periods = reportPeriods("year", TODAY);
    const weightLog: WeightLog = { [periods[0].first]: 90, [periods[0].days[3]]: 89, [periods[2].days[6]]: 88, "2025-01-14": 80 };
    const weights = periodWeights(weightLog, sortedWeightDays(weightLog), periods, 75);
    expect(weights.slice(0, 4)).toEqual([89, 89, 88, 88]);
    expect(weights.at(-1)).toBe(80);
  });
});

describe("the weight history", () => {
  it.each([
    ["no entries", {}, "tooFew"],
    ["one entry", { "2025-01-01": 80 }, "tooFew"],
    ["80 and 80", { "2025-01-01": 80, "2025-01-02": 80 }, "stable"],
  ])("%s: %s", (_case, weightLog, kind) => {
    expect(weightHistory(weightLog as WeightLog, sortedWeightDays(weightLog as WeightLog)).kind).toBe(kind);
  });

  it("spaces the entries evenly in date order and spans lowest to highest", () => {
    // Written out of order; a member that is not a day is left out.
    const weightLog = { "2025-03-01": 78, "2024-12-31": 82, note: 10, "2025-01-20": 80 } as WeightLog;
    const history = weightHistory(weightLog, sortedWeightDays(weightLog));
    expect(history).toEqual({
      kind: "line",
      points: [
        { x: 0, y: 0 },
        { x: 50, y: 50 },
        { x: 100, y: 100 },
      ],
      lowest: 78,
      highest: 82,
    });
  });
});
