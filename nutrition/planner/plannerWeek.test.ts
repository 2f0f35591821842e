import { describe, expect, it } from "vitest";
import { dayHeading, shiftWeek, weekDayKeys, weekRangeTitle, weekStartKey } from "./plannerWeek";

describe("the week the planner opens on", () => {
  it.each([
    ["a Monday just after midnight", new Date(2026, 2, 2, 0, 1), "2026-03-02"],
    ["a Wednesday", new Date(2026, 2, 4, 12), "2026-03-02"],
    ["a Sunday late at night", new Date(2026, 2, 8, 23, 59), "2026-03-02"],
    ["a Sunday at the start of a month", new Date(2026, 1, 1, 9), "2026-01-26"],
    ["New Year's Day, a Thursday", new Date(2026, 0, 1, 9), "2025-12-29"],
    ["a leap day, a Thursday", new Date(2024, 1, 29, 9), "2024-02-26"],
  ])("on %s starts %s", (_, now, expected) => {
    expect(weekStartKey(now)).toBe(expected);
  });
});

describe("the seven days", () => {
  it.each([
    ["inside a month", "2026-03-02", ["2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05", "2026-03-06", "2026-03-07", "2026-03-08"]],
    ["across a month end", "2026-03-30", ["2026-03-30", "2026-03-31", "2026-04-01", "2026-04-02", "2026-04-03", "2026-04-04", "2026-04-05"]],
    ["across a year end", "2025-12-29", ["2025-12-29", "2025-12-30", "2025-12-31", "2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04"]],
  ])("run Monday to Sunday %s", (_, start, expected) => {
    expect(weekDayKeys(start)).toEqual(expected);
  });

  it.each([
    ["2026-03-02", 1, "2026-03-09"],
    ["2026-03-02", -1, "2026-02-23"],
    ["2025-12-29", 1, "2026-01-05"],
    // About five years either way, still on Mondays.
    ["2026-03-02", 260, "2031-02-24"],
    ["2026-03-02", -260, "2021-03-08"],
  ])("%s moved by %i weeks is %s", (start, weeks, expected) => {
    expect(shiftWeek(start, weeks)).toBe(expected);
  });
});

describe("titles in the user's locale", () => {
  it.each([
    ["en-US", "2020-12-14", "Dec 14 - Dec 20"],
    ["en-US", "2025-12-29", "Dec 29 - Jan 4"],
    ["en-GB", "2026-03-30", "30 Mar - 5 Apr"],
    ["de-DE", "2020-12-14", "14. Dez. - 20. Dez."],
  ])("%s: the week of %s is %s", (locale, start, expected) => {
    expect(weekRangeTitle(start, locale)).toBe(expected);
  });

  it.each([
    ["en-US", "2020-12-14", { weekday: "Mon", day: "14" }],
    ["en-US", "2026-01-04", { weekday: "Sun", day: "4" }],
    ["de-DE", "2026-01-04", { weekday: "So", day: "4" }],
  ])("%s: %s is headed %j", (locale, key, expected) => {
    expect(dayHeading(key, locale)).toEqual(expected);
  });
});
