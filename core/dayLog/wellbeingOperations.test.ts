import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { rootRecord } from "../store/rootRecords";
import { bindRecordsWith } from "./testRecords";
import { onSaveJournal, onSaveSleep, sleepHours } from "./wellbeingOperations";

afterEach(() => setPlatformForTests(null));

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

describe("onSaveSleep", () => {
  it.each([
    ["23:00", "07:00", 8, "Saved 8.0 hours of sleep!"],
    ["22:15", "06:00", 7.8, "Saved 7.8 hours of sleep!"],
    ["07:00", "07:00", 24, "Saved 24.0 hours of sleep!"],
  ])("%s to %s stores %s hours under the given day", async (bedtime, wakeup, duration, message) => {
    await bindRecordsWith({ sleepLog: { "2024-05-01": { bedtime: "22:00", wakeup: "06:00", duration: 8 } } });
    const toast = vi.fn();
    expect(onSaveSleep("2024-05-02", bedtime, wakeup, toast)).toBe(true);
    expect(rootRecord("sleepLog").get()).toEqual({
      "2024-05-01": { bedtime: "22:00", wakeup: "06:00", duration: 8 },
      "2024-05-02": { bedtime, wakeup, duration },
    });
    expect(toast).toHaveBeenCalledWith(message, "success");
  });

  it.each([["", "07:00"], ["23:00", ""]])("refuses %j to %j and stores nothing", async (bedtime, wakeup) => {
    await bindRecordsWith();
    const toast = vi.fn();
    expect(onSaveSleep("2024-05-02", bedtime, wakeup, toast)).toBe(false);
    expect(rootRecord("sleepLog").get()).toEqual({});
    expect(toast).toHaveBeenCalledWith("Please select both a bedtime and wake-up time.", "error");
  });
});

describe("onSaveJournal", () => {
  it("stores the note escaped with the mood, and a re-save of the shown text does not escape twice", async () => {
    await bindRecordsWith({ journal: { "2024-05-01": { note: "old", mood: "sad" } } });
    const toast = vi.fn();
    onSaveJournal("2024-05-02", { note: "Fish & <chips>", mood: "happy" }, toast);
    onSaveJournal("2024-05-02", { note: "Fish & <chips>", mood: null }, toast);
    expect(rootRecord("journal").get()).toEqual({
      "2024-05-01": { note: "old", mood: "sad" },
      "2024-05-02": { note: "Fish &amp; &lt;chips&gt;", mood: null },
    });
    expect(toast).toHaveBeenNthCalledWith(2, "Note saved!", "success");
  });
});
