import { describe, expect, it } from "vitest";
import { daysBetween, shiftDayKey } from "../../core/dayLog/dayKeys";
import { parseDayKey } from "../../core/store/dates";
import { rangeTitles, reportPeriods, type ReportRangeKey } from "./reportRange";

const weekday = (key: string) => parseDayKey(key).getDay();

describe("day ranges", () => {
  it.each([
    ["days7", "2025-03-02", 7, "2025-02-24"],
    ["days30", "2025-03-02", 30, "2025-02-01"],
    ["days90", "2024-03-01", 90, "2023-12-03"],
  ] as const)("%s ending %s: %i single days from %s, oldest first, ending today", (range, today, count, first) => {
    const periods = reportPeriods(range, today);
    expect(periods).toHaveLength(count);
    expect(periods[0].first).toBe(first);
    expect(periods.at(-1)!.days).toEqual([today]);
    periods.forEach((period, index) => {
      expect(period.days).toEqual([shiftDayKey(first, index)]);
      expect(period.isWeek).toBe(false);
    });
  });
});

describe("the year range", () => {
  // A Monday, a Wednesday, a Sunday; a span holding 29 February; one crossing New Year.
  it.each(["2025-01-13", "2025-01-15", "2025-01-19", "2024-03-01", "2026-01-01", "2021-01-03"])("ending %s: 53 whole weeks, the current one up to today", (today) => {
    const periods = reportPeriods("year", today);
    expect(periods).toHaveLength(53);
    for (const period of periods) {
      expect(weekday(period.first)).toBe(1);
      expect(period.days[0]).toBe(period.first);
      expect(period.isWeek).toBe(true);
    }
    periods.slice(0, -1).forEach((period) => expect(period.days).toEqual(Array.from({ length: 7 }, (_, offset) => shiftDayKey(period.first, offset))));
    expect(periods.at(-1)!.days.at(-1)).toBe(today);
    // The days run on without gaps from the first Monday to today.
    const days = periods.flatMap((period) => period.days);
    expect(days).toHaveLength(daysBetween(periods[0].first, today) + 1);
    // The week holding the day 364 days back is in the range whole, even the days before that day.
    const yearBack = shiftDayKey(today, -364);
    expect(periods[0].days).toContain(yearBack);
    expect(periods[0].first <= yearBack).toBe(true);
  });
});

describe("titles", () => {
  it.each([
    ["days7", "7-Day Intake vs. Weight", "Weekly Macro Distribution", "Last 7 Days Calorie Intake", "No meal data for the last 7 days."],
    ["days30", "30-Day Intake vs. Weight", "30-Day Macro Distribution", "Last 30 Days Calorie Intake", "No meal data for the last 30 days."],
    ["days90", "90-Day Intake vs. Weight", "90-Day Macro Distribution", "Last 90 Days Calorie Intake", "No meal data for the last 90 days."],
    ["year", "1-Year Intake vs. Weight", "1-Year Macro Distribution", "Weekly Calorie Intake, Last Year", "No meal data for the last year."],
  ] as const)("%s", (range: ReportRangeKey, intakeVsWeight, macroSplit, calorieIntake, noMealData) => {
    expect(rangeTitles(range)).toEqual({ intakeVsWeight, macroSplit, calorieIntake, noMealData });
  });
});
