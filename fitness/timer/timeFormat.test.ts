import { describe, expect, it } from "vitest";
import { formatClockSeconds, formatStopwatchTime } from "./timeFormat";

describe("formatStopwatchTime", () => {
  it.each([
    [0, "00:00.00"],
    [9.99, "00:00.00"],
    [5_003, "00:05.00"],
    [7_009.9, "00:07.00"],
    [83_456, "01:23.45"],
    [599_999, "09:59.99"],
    // Minutes are not wrapped into hours.
    [5_400_000, "90:00.00"],
    [6_000_000, "100:00.00"],
  ])("%d ms reads %s", (ms, shown) => {
    expect(formatStopwatchTime(ms)).toBe(shown);
  });
});

describe("formatClockSeconds", () => {
  it.each([
    [0, "00:00"],
    [9, "00:09"],
    [59, "00:59"],
    [110, "01:50"],
    [3_600, "60:00"],
  ])("%d s reads %s", (seconds, shown) => {
    expect(formatClockSeconds(seconds)).toBe(shown);
  });
});
