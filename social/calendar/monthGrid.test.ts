import { describe, expect, it } from "vitest";
import type { CalendarEvent } from "../../core/records/calendar";
import { monthGrid, monthOf, monthTitle, shiftMonth } from "./monthGrid";

const event = (id: number, startTime: string): CalendarEvent => ({ id, title: `E${id}`, startTime, endTime: startTime, category: "personal" });

describe("the month grid", () => {
  it.each([
    ["June 2025 begins on a Sunday: six blanks", 2025, 5, 6, 30],
    ["September 2025 begins on a Monday: none", 2025, 8, 0, 30],
    ["January 2025 begins on a Wednesday and ends on the 31st", 2025, 0, 2, 31],
    ["February 2024 has a 29th", 2024, 1, 3, 29],
    ["February 2025 has not", 2025, 1, 5, 28],
  ])("%s", (_case, year, month, blanks, lastDay) => {
    const grid = monthGrid({ year, month }, {}, "2000-01-01");
    expect(grid.blanks).toBe(blanks);
    expect(grid.days.map((cell) => cell.day)).toEqual(Array.from({ length: lastDay }, (_, index) => index + 1));
    expect(grid.days.at(-1)!.key).toBe(`${year}-${String(month + 1).padStart(2, "0")}-${lastDay}`);
  });

  it("files each day's events under its key and marks today only", () => {
    const events = { "2025-01-31": [event(1, "09:00"), event(2, "10:00")], "2025-02-01": [event(3, "08:00")] };
    const grid = monthGrid({ year: 2025, month: 0 }, events, "2025-01-15");
    expect(grid.days[30].events.map((e) => e.id)).toEqual([1, 2]);
    expect(grid.days.filter((cell) => cell.events.length > 0).map((cell) => cell.key)).toEqual(["2025-01-31"]);
    expect(grid.days.filter((cell) => cell.isToday).map((cell) => cell.key)).toEqual(["2025-01-15"]);
  });
});

describe("stepping months", () => {
  it("from 31 January goes to February, then March, by exactly one month each", () => {
    const january = monthOf(new Date(2025, 0, 31, 12));
    const february = shiftMonth(january, 1);
    expect(february).toEqual({ year: 2025, month: 1 });
    expect(shiftMonth(february, 1)).toEqual({ year: 2025, month: 2 });
    expect(monthTitle(february, "en-US")).toBe("February 2025");
  });

  it.each([
    [{ year: 2024, month: 11 }, 1, { year: 2025, month: 0 }],
    [{ year: 2025, month: 0 }, -1, { year: 2024, month: 11 }],
    [{ year: 2025, month: 2 }, -14, { year: 2024, month: 0 }],
  ])("crosses the year: %j by %i", (from, by, to) => expect(shiftMonth(from, by)).toEqual(to));
});
