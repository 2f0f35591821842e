import { afterEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../platform";
import { rootRecord } from "../store/rootRecords";
import { bindRecordsWith, writesOf } from "../testing/records";
import { saveJournalEntry, saveSleep } from "./wellbeingOperations";

afterEach(() => setPlatformForTests(null));

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("saveSleep", () => {
  it.each([
    ["23:00", "07:00", 8, "Saved 8.0 hours of sleep!"],
    ["22:15", "06:00", 7.8, "Saved 7.8 hours of sleep!"],
    ["07:00", "07:00", 24, "Saved 24.0 hours of sleep!"],
  ])("%s to %s stores %s hours under the given day", async (bedtime, wakeup, duration, message) => {
    await bindRecordsWith({ sleepLog: { "2024-05-01": { bedtime: "22:00", wakeup: "06:00", duration: 8 } } });
    expect(saveSleep("2024-05-02", bedtime, wakeup)).toEqual({ type: "success", message });
    expect(rootRecord("sleepLog").get()).toEqual({
      "2024-05-01": { bedtime: "22:00", wakeup: "06:00", duration: 8 },
      "2024-05-02": { bedtime, wakeup, duration },
    });
  });

  it.each([["", "07:00"], ["23:00", ""], ["7:00", "08:00"]])("refuses %j to %j and stores nothing", async (bedtime, wakeup) => {
    const fake = await bindRecordsWith();
    expect(saveSleep("2024-05-02", bedtime, wakeup)).toEqual({ type: "error", message: "Please select both a bedtime and wake-up time." });
    expect(rootRecord("sleepLog").get()).toEqual({});
    await settle();
    expect(writesOf(fake, "sleepLog")).toBe(0);
  });
});

describe("saveJournalEntry", () => {
  it("stores the note escaped with the mood, and a re-save of the shown text does not escape twice", async () => {
    await bindRecordsWith({ journal: { "2024-05-01": { note: "old", mood: "sad" } } });
    saveJournalEntry("2024-05-02", "Fish & <chips>", "happy");
    expect(saveJournalEntry("2024-05-02", "Fish & <chips>", null)).toEqual({ type: "success", message: "Note saved!" });
    expect(rootRecord("journal").get()).toEqual({
      "2024-05-01": { note: "old", mood: "sad" },
      "2024-05-02": { note: "Fish &amp; &lt;chips&gt;", mood: null },
    });
  });
});
