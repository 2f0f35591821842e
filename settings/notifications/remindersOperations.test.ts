import { afterEach, describe, expect, it } from "vitest";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { addCustomReminder, changeCustomReminder, changeReminder, deleteCustomReminder } from "./remindersOperations";
import type { CustomReminder } from "../../core/records/reminders";

const walk: CustomReminder = { id: 12, text: "Walk", time: "18:00", enabled: false };
const stretch: CustomReminder = { id: 11, text: "Stretch", time: "09:15", enabled: true };
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const reminders = () => rootRecord("appSettings").get().reminders;

afterEach(() => setPlatformForTests(null));

describe("reminder operations", () => {
  it.each([
    ["an empty text", "", "12:00"],
    ["a text of spaces", "   ", "07:00"],
  ])("refuse a custom reminder with %s and write nothing", async (_case, text, time) => {
    const fake = await bindRecordsWith({ appSettings: { reminders: { custom: [walk] } } });
    expect(addCustomReminder(text, time, 1)).toEqual({ type: "error", message: "Reminder text cannot be empty." });
    expect(reminders().custom).toEqual([walk]);
    await settle();
    expect(writesOf(fake, "appSettings")).toBe(0);
  });

  it("adds a custom reminder after the others, trimmed and escaped, with the time as its id", async () => {
    await bindRecordsWith({ appSettings: { reminders: { custom: [walk] } } });
    expect(addCustomReminder(" Fish & chips ", "19:30", 1_718_000_000_000)).toEqual({ type: "success", message: "Custom reminder added!" });
    expect(reminders().custom).toEqual([walk, { id: 1_718_000_000_000, text: "Fish &amp; chips", time: "19:30", enabled: true }]);
  });

  it("changes and deletes only the custom reminder with that id", async () => {
    await bindRecordsWith({ appSettings: { reminders: { custom: [stretch, walk] } } });
    changeCustomReminder(12, { enabled: true });
    changeCustomReminder(11, { time: "09:20" });
    expect(reminders().custom).toEqual([{ ...stretch, time: "09:20" }, { ...walk, enabled: true }]);
    expect(deleteCustomReminder(11)).toEqual({ type: "success", message: "Reminder deleted." });
    expect(reminders().custom).toEqual([{ ...walk, enabled: true }]);
  });

  it("creates a missing water reminder from the row's defaults and keeps the others", async () => {
    await bindRecordsWith({ appSettings: { reminders: { breakfast: { enabled: true, time: "07:45" } } } });
    changeReminder("water", { interval: 2 });
    expect(reminders()).toEqual({
      breakfast: { enabled: true, time: "07:45" },
      water: { enabled: false, time: "10:00", interval: 2 },
    });
  });
});
