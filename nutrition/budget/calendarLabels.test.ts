import { expect, it } from "vitest";
import { shortDate, weekdayLabels } from "./calendarLabels";

it.each([
  ["en-US", ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]],
  ["de-DE", ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]],
])("names the weekdays in %s from Monday", (locale, names) => {
  // Some ICU versions end German short names with a full stop.
  expect(weekdayLabels(locale).map((name) => name.replace(/\.$/, ""))).toEqual(names);
});

it.each([
  ["2025-01-05", "en-US", "1/5/2025"],
  ["2025-01-05", "de-DE", "5.1.2025"],
  ["2028-02-29", "en-GB", "29/02/2028"],
])("writes %s in %s as %s", (day, locale, shown) => {
  expect(shortDate(day, locale)).toBe(shown);
});
