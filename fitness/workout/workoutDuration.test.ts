import { describe, expect, it } from "vitest";
import { aiDuration, catalogueDuration, DURATION_NEGATIVE, DURATION_NOT_POSITIVE, DURATION_TOO_LONG, previewMinutes } from "./workoutDuration";

const refused = (message: string) => ({ ok: false, message });
const minutes = (value: number) => ({ ok: true, minutes: value });

describe("the duration of a catalogue add", () => {
  it.each([
    ["30", minutes(30)],
    [" 45 ", minutes(45)],
    ["22,5", minutes(22.5)],
    ["1440", minutes(1440)],
    ["0.5", minutes(0.5)],
    ["", refused(DURATION_NOT_POSITIVE)],
    ["0", refused(DURATION_NOT_POSITIVE)],
    ["-10", refused(DURATION_NOT_POSITIVE)],
    ["abc", refused(DURATION_NOT_POSITIVE)],
    ["1e3", refused(DURATION_NOT_POSITIVE)],
    ["1441", refused(DURATION_TOO_LONG)],
  ])("%j → %j", (text, expected) => {
    expect(catalogueDuration(text)).toEqual(expected);
  });

  it("names the limit in the refusal", () => {
    expect(DURATION_TOO_LONG).toBe("Duration must be at most 1440 minutes (24 hours).");
  });
});

describe("the duration the AI estimates for", () => {
  it.each([
    ["30", minutes(30)],
    ["", minutes(0)],
    ["abc", minutes(0)],
    ["-0", minutes(0)],
    ["-5", refused(DURATION_NEGATIVE)],
    ["1441", refused(DURATION_TOO_LONG)],
  ])("%j → %j", (text, expected) => {
    // toEqual tells -0 from 0, so "-0" is stored as a plain 0.
    expect(aiDuration(text)).toEqual(expected);
  });
});

describe("the minutes of the burn preview", () => {
  it.each([
    ["30", 30],
    ["", 0],
    ["abc", Number.NaN],
    ["-5", Number.NaN],
    ["1441", Number.NaN],
  ])("%j → %s", (text, expected) => {
    expect(previewMinutes(text)).toBe(expected);
  });
});
