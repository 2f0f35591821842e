import { describe, expect, it } from "vitest";
import { journalEntryOf, nightOf, sleepHours } from "./wellbeingTransforms";

describe("sleepHours", () => {
  it.each([
    ["23:00", "07:00", 8],
    ["22:15", "06:00", 7.75],
    ["01:30", "09:00", 7.5],
    ["07:00", "07:00", 24],
    ["", "07:00", null],
    ["7:00", "08:00", null],
    ["24:00", "08:00", null],
  ])("%s to %s is %s hours", (bedtime, wakeup, hours) => expect(sleepHours(bedtime, wakeup)).toBe(hours));
});

describe("nightOf", () => {
  it.each([
    ["22:15", "06:00", { bedtime: "22:15", wakeup: "06:00", duration: 7.8 }],
    ["23:50", "00:05", { bedtime: "23:50", wakeup: "00:05", duration: 0.3 }],
    ["23:00", "", null],
    ["", "", null],
  ])("%j to %j is stored as %j", (bedtime, wakeup, night) => expect(nightOf(bedtime, wakeup)).toEqual(night));
});

describe("journalEntryOf", () => {
  it.each([
    ["Fish & <chips>", "happy", { note: "Fish &amp; &lt;chips&gt;", mood: "happy" }],
    ["", null, { note: "", mood: null }],
  ])("keeps %j escaped with mood %j", (note, mood, entry) => expect(journalEntryOf(note, mood)).toEqual(entry));
});
