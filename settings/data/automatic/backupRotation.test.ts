import { describe, expect, it } from "vitest";
import { shiftDayKey } from "../../../core/dayLog/dayKeys";
import { automaticBackupDay, automaticBackupName, backupsToRemove } from "./backupRotation";

// `count` consecutive days ending with `last`, oldest first.
const daysEnding = (last: string, count: number) => Array.from({ length: count }, (_, i) => shiftDayKey(last, i - count + 1));

// What is left of these days' copies once the rule has run.
function keptDays(days: readonly string[], today: string): string[] {
  const names = days.map(automaticBackupName);
  const removed = new Set(backupsToRemove(names, today));
  return names.filter((name) => !removed.has(name)).map((name) => automaticBackupDay(name)!).sort();
}

describe("which automatic copies are kept", () => {
  it.each([
    {
      // 2025-03-16 is a Sunday: the daily copies fill its week exactly.
      calendar: "60 consecutive days ending on a Sunday",
      days: daysEnding("2025-03-16", 60),
      today: "2025-03-16",
      kept: ["2025-02-16", "2025-02-23", "2025-03-02", "2025-03-09", ...daysEnding("2025-03-16", 7)],
    },
    {
      // The daily copies reach into the week before; that week counts as covered, so
      // the weekly copies start one week further back and its Monday to Wednesday go.
      calendar: "40 consecutive days ending on a Wednesday",
      days: daysEnding("2025-03-12", 40),
      today: "2025-03-12",
      kept: ["2025-02-09", "2025-02-16", "2025-02-23", "2025-03-02", ...daysEnding("2025-03-12", 7)],
    },
    {
      // The app was not opened for weeks at a time: the 7 most recent copies span a
      // month, and weeks without a copy are not counted among the 4.
      calendar: "copies with gaps of days and weeks",
      days: [
        "2024-10-28", "2024-11-04", "2024-11-20", "2024-12-02", "2024-12-03", "2024-12-27",
        "2025-01-06", "2025-01-08", "2025-01-12", "2025-01-30", "2025-02-01", "2025-02-03", "2025-02-10", "2025-02-11",
      ],
      today: "2025-02-14",
      kept: [
        "2024-11-04", "2024-11-20", "2024-12-03", "2024-12-27",
        "2025-01-08", "2025-01-12", "2025-01-30", "2025-02-01", "2025-02-03", "2025-02-10", "2025-02-11",
      ],
    },
    {
      // 2020-12-28 to 2021-01-03 is one week (ISO week 53 of 2020) across the new year:
      // it keeps one copy, its newest, from the new year.
      calendar: "a week 53 across the year boundary",
      days: ["2020-12-01", "2020-12-10", "2020-12-20", "2020-12-29", "2020-12-31", "2021-01-02", "2021-01-05", ...daysEnding("2021-01-20", 7)],
      today: "2021-01-20",
      kept: ["2020-12-10", "2020-12-20", "2021-01-02", "2021-01-05", ...daysEnding("2021-01-20", 7)],
    },
    {
      calendar: "fewer copies than daily places",
      days: ["2025-01-01", "2025-02-01", "2025-03-01"],
      today: "2025-03-12",
      kept: ["2025-01-01", "2025-02-01", "2025-03-01"],
    },
    {
      // A clock that once ran ahead left copies dated later than today: they stay, and
      // today's copy and the six before it still keep their places.
      calendar: "copies dated after today",
      days: [...daysEnding("2025-03-12", 20), ...daysEnding("2025-03-25", 10)],
      today: "2025-03-12",
      kept: ["2025-02-23", "2025-03-02", ...daysEnding("2025-03-12", 7), ...daysEnding("2025-03-25", 10)],
    },
  ])("$calendar", ({ days, today, kept }) => {
    expect(keptDays(days, today)).toEqual(kept);
  });

  it("never names a file that is not an automatic copy", () => {
    const others = [
      "fenruda_backup_2020-01-01.json",
      "before-import-2020-01-01.json",
      "fenruda-auto-2020-02-30.json",
      "fenruda-auto-2020-1-1.json",
      "fenruda-auto-2020-01-01.json.bak",
      "my-fenruda-auto-2020-01-01.json",
    ];
    const names = [...others, ...daysEnding("2025-03-12", 60).map(automaticBackupName)];
    const removed = backupsToRemove(names, "2025-03-12");
    expect(removed).toHaveLength(60 - 7 - 4);
    expect(removed.filter((name) => others.includes(name))).toEqual([]);
  });
});

describe("automatic copy names", () => {
  it.each([
    ["fenruda-auto-2025-03-05.json", "2025-03-05"],
    ["fenruda-auto-2024-02-29.json", "2024-02-29"],
    ["fenruda-auto-2025-02-29.json", null],
    ["fenruda-auto-2025-13-01.json", null],
    ["fenruda_backup_2025-03-05.json", null],
    ["fenruda-auto-2025-03-05.json.tmp", null],
  ])("%s is the copy of %s", (name, day) => {
    expect(automaticBackupDay(name)).toBe(day);
  });

  it("reads back the day it was made from", () => {
    expect(automaticBackupDay(automaticBackupName("2025-12-31"))).toBe("2025-12-31");
  });
});
