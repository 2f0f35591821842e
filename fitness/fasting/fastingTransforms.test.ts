import { describe, expect, it } from "vitest";
import type { FastingData } from "../../core/records/fasting";
import {
  countdown,
  countdownText,
  customFast,
  elapsedPercent,
  isFastDue,
  presetFast,
  readCustomDuration,
  withFastCompleted,
  withFastStarted,
  withFastStopped,
} from "./fastingTransforms";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const at = (text: string) => new Date(text); // local time
const localClock = (iso: string) => {
  const d = new Date(iso);
  return `${d.getDate()} ${String(d.getHours()).padStart(2, "0")}:${String(d.getMinutes()).padStart(2, "0")}`;
};

const running = (startTime: string, endTime: string, count?: number): FastingData => ({
  active: true,
  plan: "16:8",
  startTime,
  endTime,
  ...(count === undefined ? {} : { completedFastsCount: count }),
});

describe("preset fasts", () => {
  it.each([
    [8, "16:8", "3 12:00"],
    [6, "18:6", "3 14:00"],
    [4, "20:4", "3 16:00"],
  ] as const)("eating %i h: plan %s, started 20:00 on the 2nd ends %s", (eating, plan, ends) => {
    const now = at("2024-05-02T20:00:00");
    const fast = presetFast(eating, now);
    expect(fast).toMatchObject({ active: true, plan, startTime: now.toISOString() });
    expect(localClock(fast.endTime!)).toBe(ends);
  });

  it("stores both moments as ISO UTC text", () => {
    const fast = presetFast(8, at("2024-05-02T20:00:00"));
    for (const moment of [fast.startTime!, fast.endTime!]) expect(moment).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });
});

describe("custom duration", () => {
  it.each([
    ["24", "0", { hours: 24, minutes: 0 }],
    ["0", "1", { hours: 0, minutes: 1 }],
    ["16", "0", { hours: 16, minutes: 0 }],
    [" 2 ", "30", { hours: 2, minutes: 30 }],
    ["", "45", { hours: 0, minutes: 45 }],
    ["abc", "30", { hours: 0, minutes: 30 }],
    ["1", "", { hours: 1, minutes: 0 }],
    ["23", "59", { hours: 23, minutes: 59 }],
    ["1", "75", { hours: 1, minutes: 75 }],
    ["0", "1440", { hours: 0, minutes: 1440 }],
  ])("%j h %j min reads as %j", (hours, minutes, expected) => {
    expect(readCustomDuration(hours, minutes)).toEqual(expected);
  });

  it.each([
    ["24", "1", "one minute past a day"],
    ["0", "0", "nothing"],
    ["", "", "both blank"],
    ["x", "y", "no numbers"],
    ["25", "0", "hours past 24"],
    ["2", "-30", "negative minutes"],
    ["-1", "90", "negative hours"],
    ["23", "61", "minutes that carry past a day"],
    ["1.5", "0", "a fraction of an hour"],
    ["0", "1e1", "an exponent"],
  ])("%j h %j min is refused (%s)", (hours, minutes) => {
    expect(readCustomDuration(hours, minutes)).toBeNull();
  });

  it("runs the read minutes and names them in the plan", () => {
    const now = at("2024-05-02T21:00:00");
    const fast = customFast({ hours: 5, minutes: 15 }, now);
    expect(fast.plan).toBe("Custom (5h 15m)");
    expect(Date.parse(fast.endTime!) - now.getTime()).toBe(5 * HOUR + 15 * MINUTE);
    expect(localClock(fast.endTime!)).toBe("3 02:15");
  });
});

describe("starting, stopping and completing", () => {
  const fast = presetFast(8, at("2024-05-02T20:00:00"));
  const idle: FastingData = { active: false, plan: null, startTime: null, endTime: null };
  const stopped = { active: false, plan: null, startTime: null, endTime: null };

  it.each([
    ["absent", idle, undefined],
    ["3", { ...idle, completedFastsCount: 3 }, 3],
  ])("starting and stopping keep a count that is %s", (_, before, count) => {
    const started = withFastStarted(before, fast);
    expect(started).toEqual({ ...fast, ...(count === undefined ? {} : { completedFastsCount: count }) });
    const after = withFastStopped(started);
    expect(after).toEqual({ ...stopped, ...(count === undefined ? {} : { completedFastsCount: count }) });
    expect("completedFastsCount" in after).toBe(count !== undefined);
  });

  it("completing clears the fast and counts it; a second fast makes 2", () => {
    const once = withFastCompleted(withFastStarted(idle, fast));
    expect(once).toEqual({ ...stopped, completedFastsCount: 1 });
    expect(withFastCompleted(withFastStarted(once, fast))).toEqual({ ...stopped, completedFastsCount: 2 });
  });

  it("keeps fields of other versions", () => {
    const other = { ...running(fast.startTime!, fast.endTime!), note: "kept" } as FastingData;
    expect(withFastCompleted(other)).toMatchObject({ note: "kept" });
  });
});

describe("when a fast is due", () => {
  // 21:00 on the 2nd to 02:00 on the 3rd: the end lies past midnight.
  const overnight = running(at("2024-05-02T21:00:00").toISOString(), at("2024-05-03T02:00:00").toISOString());

  it.each([
    ["before midnight", overnight, "2024-05-02T23:59:59", false],
    ["a second before its end", overnight, "2024-05-03T01:59:59", false],
    ["at its end", overnight, "2024-05-03T02:00:00", true],
    ["a day after its end", overnight, "2024-05-04T02:00:00", true],
    ["not running", { ...overnight, active: false }, "2024-05-04T02:00:00", false],
    ["an end that cannot be read", { ...overnight, endTime: "soon" }, "2024-05-04T02:00:00", false],
    ["no end", { ...overnight, endTime: null }, "2024-05-04T02:00:00", false],
  ])("%s: %s", (_, data, now, due) => {
    expect(isFastDue(data, at(now).getTime())).toBe(due);
  });
});

describe("countdown", () => {
  it.each([
    [16 * HOUR, "16:00:00"],
    [16 * HOUR - 1, "15:59:59"],
    [24 * HOUR, "24:00:00"],
    [HOUR + MINUTE + 1_000, "01:01:01"],
    [59_999, "00:00:59"],
    [999, "00:00:00"],
    [0, "00:00:00"],
    [-5_000, "00:00:00"],
  ])("%i ms left reads %s", (remaining, text) => {
    expect(countdownText(remaining)).toBe(text);
  });

  it.each([
    [16 * HOUR, 16 * HOUR, 0],
    [12 * HOUR, 16 * HOUR, 25],
    [4 * HOUR, 16 * HOUR, 75],
    [0, 16 * HOUR, 100],
    [-HOUR, 16 * HOUR, 100],
    // The clock was set back past the start.
    [17 * HOUR, 16 * HOUR, 0],
    [0, 0, 100],
    [MINUTE, 0, 0],
  ])("%i ms left of %i fills the bar to %i %%", (remaining, total, percent) => {
    expect(elapsedPercent(remaining, total)).toBe(percent);
  });

  it("reads the stored moments against the given time", () => {
    const fast = running("2024-05-02T18:00:00.000Z", "2024-05-03T10:00:00.000Z");
    expect(countdown(fast, Date.parse("2024-05-03T06:00:00.000Z"))).toEqual({ text: "04:00:00", percent: 75 });
    expect(countdown({ ...fast, startTime: "yesterday" }, Date.parse("2024-05-03T06:00:00.000Z"))).toBeNull();
  });
});
