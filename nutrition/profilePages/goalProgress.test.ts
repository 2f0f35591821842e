import { describe, expect, it } from "vitest";
import type { WeightLog } from "../../core/records/body";
import { dayKey } from "../../core/store/dates";
import { goalProgressPercent, goalProjection, PROJECTION_NOTES, type GoalFigures } from "./goalProgress";

const TODAY = new Date(2024, 2, 20);
// The day key `n` days before TODAY.
const daysAgo = (n: number) => dayKey(new Date(2024, 2, 20 - n));
const logOf = (...entries: Array<[number, number]>): WeightLog => Object.fromEntries(entries.map(([ago, kg]) => [daysAgo(ago), kg]));

describe("goalProjection", () => {
  const losing = logOf([14, 80], [0, 79]);
  it.each<[string, GoalFigures, WeightLog, string]>([
    ["a single weighing", { weight: 79, goalWeight: 75 }, logOf([0, 79]), PROJECTION_NOTES.tooFewDays],
    ["no goal weight", { weight: 79 }, losing, PROJECTION_NOTES.tooFewDays],
    ["a goal weight of 0", { weight: 79, goalWeight: 0 }, losing, PROJECTION_NOTES.tooFewDays],
    ["no current weight", { goalWeight: 75 }, losing, PROJECTION_NOTES.tooFewDays],
    ["weighings five days apart", { weight: 79, goalWeight: 75 }, logOf([5, 80], [0, 79]), PROJECTION_NOTES.tooShort],
    ["weighings six days apart", { weight: 79, goalWeight: 75 }, logOf([6, 80], [0, 79]), PROJECTION_NOTES.tooShort],
    ["losing while the goal lies above", { weight: 79, goalWeight: 85 }, losing, PROJECTION_NOTES.notGaining],
    ["gaining while the goal lies below", { weight: 81, goalWeight: 75 }, logOf([14, 80], [0, 81]), PROJECTION_NOTES.notLosing],
    ["a flat weight above the goal", { weight: 80, goalWeight: 75 }, logOf([14, 80], [0, 80]), PROJECTION_NOTES.notLosing],
    ["a drift of 0.1 kg in 14 days", { weight: 79.9, goalWeight: 75 }, logOf([14, 80], [0, 79.9]), PROJECTION_NOTES.stable],
    ["standing on the goal", { weight: 75, goalWeight: 75 }, logOf([14, 76], [0, 75]), PROJECTION_NOTES.reached],
  ])("%s → note", (_label, profile, log, text) => {
    expect(goalProjection(profile, log, TODAY)).toEqual({ kind: "note", text });
  });

  it.each<[string, GoalFigures, WeightLog, number, string]>([
    ["losing 1 kg in 14 days, 4 kg to go", { weight: 79, goalWeight: 75 }, logOf([14, 80], [0, 79]), 56, "-0.50"],
    ["gaining 1 kg a week, 3 kg to go", { weight: 62, goalWeight: 65, weightGoal: "gain" }, logOf([7, 61], [0, 62]), 21, "1.00"],
    // 1 kg in 7 days, 1.5 kg to go: 10.5 days, the fraction dropped.
    ["a fractional day count", { weight: 71.5, goalWeight: 70 }, logOf([7, 72.5], [0, 71.5]), 10, "-1.00"],
  ])("%s → date in %i days, weekly %s", (_label, profile, log, days, weeklyChange) => {
    expect(goalProjection(profile, log, TODAY)).toEqual({ kind: "date", date: new Date(2024, 2, 20 + days), weeklyChange });
  });

  it("follows only the 30 most recent weighings", () => {
    // An old plateau at 90 kg, then 30 daily weighings losing 0.1 kg a day from 80 kg.
    const recent = Array.from({ length: 30 }, (_, i): [number, number] => [29 - i, 80 - i / 10]);
    const log = logOf([200, 90], [100, 90], ...recent);
    const projection = goalProjection({ weight: 77.1, goalWeight: 75 }, log, TODAY);
    expect(projection).toEqual({ kind: "date", date: new Date(2024, 2, 20 + 21), weeklyChange: "-0.70" });
  });

  it("counts calendar days across a month end and ignores the order the log was written in", () => {
    const log: WeightLog = { "2024-03-03": 79, "2024-02-25": 80 };
    expect(goalProjection({ weight: 79, goalWeight: 78 }, log, TODAY)).toEqual({
      kind: "date",
      date: new Date(2024, 2, 27),
      weeklyChange: "-1.00",
    });
  });
});

describe("goalProgressPercent", () => {
  it.each<[string, GoalFigures, WeightLog, number]>([
    ["losing from a logged 90 kg to 80 kg, goal 70", { weight: 80, goalWeight: 70, weightGoal: "lose" }, logOf([30, 90], [0, 80]), 50],
    ["a weight above the logged maximum starts the way", { weight: 95, goalWeight: 70, weightGoal: "lose" }, logOf([30, 90]), 0],
    ["gaining from a logged 60 kg to 63 kg, goal 66", { weight: 63, goalWeight: 66, weightGoal: "gain" }, logOf([30, 60], [0, 63]), 50],
    ["past the goal stops at 100", { weight: 68, goalWeight: 70, weightGoal: "lose" }, logOf([30, 90]), 100],
    ["started on the goal and went below", { weight: 69, goalWeight: 70, weightGoal: "lose" }, logOf([30, 70]), 100],
    ["started on the goal and stayed", { weight: 70, goalWeight: 70, weightGoal: "lose" }, logOf([30, 70]), 0],
    ["the goal maintain", { weight: 80, goalWeight: 70, weightGoal: "maintain" }, logOf([30, 90]), 0],
    ["no goal weight", { weight: 80, weightGoal: "lose" }, logOf([30, 90]), 0],
    ["an empty weight log", { weight: 80, goalWeight: 70, weightGoal: "lose" }, {}, 0],
    ["no current weight", { goalWeight: 70, weightGoal: "lose" }, logOf([30, 90]), 0],
  ])("%s → %s %", (_label, profile, log, percent) => {
    expect(goalProgressPercent(profile, log)).toBe(percent);
  });
});
