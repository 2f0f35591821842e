import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { dayTitle, shiftDayKey } from "./dayKeys";

const zone = process.env.TZ;
// Assigning undefined would store the text "undefined".
function restoreZone() {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
}

describe("shiftDayKey", () => {
  afterEach(restoreZone);

  it.each([
    ["2024-03-01", -1, "2024-02-29"],
    ["2023-03-01", -1, "2023-02-28"],
    ["2025-01-01", -1, "2024-12-31"],
    ["2024-12-31", 1, "2025-01-01"],
    ["2024-04-30", 1, "2024-05-01"],
  ])("%s moved by %i is %s", (key, days, expected) => {
    expect(shiftDayKey(key, days)).toBe(expected);
  });

  // Spring forward and fall back in Berlin; Santiago skips from 23:59 to 01:00 (no midnight).
  it.each([
    ["Europe/Berlin", "2024-03-31", "2024-03-30", "2024-04-01"],
    ["Europe/Berlin", "2024-04-01", "2024-03-31", "2024-04-02"],
    ["Europe/Berlin", "2024-10-27", "2024-10-26", "2024-10-28"],
    ["America/New_York", "2024-03-10", "2024-03-09", "2024-03-11"],
    ["America/Santiago", "2024-09-08", "2024-09-07", "2024-09-09"],
    ["America/Santiago", "2024-09-09", "2024-09-08", "2024-09-10"],
  ])("in %s, %s steps back to %s and forward to %s", (tz, key, back, forward) => {
    process.env.TZ = tz;
    expect(shiftDayKey(key, -1)).toBe(back);
    expect(shiftDayKey(key, 1)).toBe(forward);
  });
});

describe("dayTitle", () => {
  beforeEach(() => {
    process.env.TZ = "Europe/Berlin";
  });
  afterEach(restoreZone);

  it("names today and yesterday, and writes other days with weekday, month and day", () => {
    const now = new Date(2020, 11, 16, 15, 0);
    expect(dayTitle("2020-12-16", now)).toBe("Today");
    expect(dayTitle("2020-12-15", now)).toBe("Yesterday");
    expect(dayTitle("2020-12-14", now, "en-US")).toBe("Monday, Dec 14");
  });

  it("calls the calendar day before today yesterday, also in the hour after a 23-hour day", () => {
    // 00:30 on 1 April: 24 hours earlier was 23:30 on 30 March, yet yesterday is 31 March.
    const now = new Date(2024, 3, 1, 0, 30);
    expect(dayTitle("2024-03-31", now)).toBe("Yesterday");
    expect(dayTitle("2024-03-30", now, "en-US")).toBe("Saturday, Mar 30");
  });
});
