import { describe, expect, it } from "vitest";
import { dayKey, formatDate, NUMERIC_DATE, parseDayKey, weekStart } from "./dates";

describe("dayKey", () => {
  it.each([
    [new Date(2025, 2, 5, 0, 30), "2025-03-05"],
    [new Date(2025, 11, 31, 23, 59), "2025-12-31"],
    [new Date(999, 0, 1), "0999-01-01"],
  ])("%s → %s", (date, expected) => {
    expect(dayKey(date)).toBe(expected);
  });
});

describe("weekStart", () => {
  it.each([
    ["a Sunday goes back six days", new Date(2025, 2, 9, 15, 0), new Date(2025, 2, 3)],
    ["a Monday is that Monday at midnight", new Date(2025, 2, 3, 18, 45), new Date(2025, 2, 3)],
    ["a Wednesday crosses a month end", new Date(2025, 0, 1, 9, 0), new Date(2024, 11, 30)],
    ["a day key is read as a local date", "2025-03-09", new Date(2025, 2, 3)],
  ])("%s", (_label, input, expected) => {
    const start = weekStart(input);
    expect(start.getTime()).toBe(expected.getTime());
    expect([start.getHours(), start.getMinutes(), start.getSeconds(), start.getMilliseconds()]).toEqual([0, 0, 0, 0]);
  });

  it("does not change the date it was given", () => {
    const date = new Date(2025, 2, 9, 15, 0);
    weekStart(date);
    expect(date.getDate()).toBe(9);
  });
});

it("parseDayKey is the inverse of dayKey", () => {
  expect(dayKey(parseDayKey("2024-02-29"))).toBe("2024-02-29");
});

describe("in other time zones", () => {
  const zones = ["America/Los_Angeles", "Europe/Berlin", "Asia/Kolkata", "Pacific/Kiritimati"];
  const original = process.env.TZ;

  it.each(zones)("%s: 00:30 on 5 March is still 5 March", (zone) => {
    process.env.TZ = zone;
    try {
      expect(dayKey(new Date(2025, 2, 5, 0, 30))).toBe("2025-03-05");
    } finally {
      process.env.TZ = original;
    }
  });

  it("weekStart lands on local midnight across a daylight-saving change", () => {
    process.env.TZ = "Europe/Berlin";
    try {
      // Clocks go forward on Sunday 30 March 2025.
      const start = weekStart(new Date(2025, 2, 30, 12, 0));
      expect(dayKey(start)).toBe("2025-03-24");
      expect(start.getHours()).toBe(0);
      const after = weekStart(new Date(2025, 2, 31, 1, 0));
      expect(dayKey(after)).toBe("2025-03-31");
      expect(after.getHours()).toBe(0);
    } finally {
      process.env.TZ = original;
    }
  });
});

describe("formatDate", () => {
  const date = new Date(2025, 2, 9, 15, 0);
  // Run in turn on the same date: a format kept for one locale or set of options must
  // never answer for another.
  it.each([
    ["en-US", { weekday: "long", month: "long", day: "numeric" }],
    ["en-US", { weekday: "short" }],
    ["de-DE", { weekday: "short" }],
    ["en-US", { month: "short", day: "numeric" }],
    ["fr-FR", { month: "short", day: "numeric" }],
    [undefined, { day: "numeric" }],
    ["en-US", { weekday: "long", month: "long", day: "numeric" }],
  ] as const)("%s %j writes what toLocaleDateString writes", (locale, options) => {
    expect(formatDate(date, locale, options)).toBe(date.toLocaleDateString(locale, options));
  });

  it.each(["en-US", "de-DE", "ja-JP", undefined])("%s: the numeric date is what toLocaleDateString writes with no options", (locale) => {
    expect(formatDate(date, locale, NUMERIC_DATE)).toBe(date.toLocaleDateString(locale));
  });
});
