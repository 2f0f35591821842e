import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { BridgeError } from "../../core/platform/commands";
import type { CalendarEvent } from "../../core/records/calendar";
import type { CustomReminder } from "../../core/records/reminders";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { deleteEvent, exportCalendar, importCalendar, saveEvent } from "./calendarOperations";
import { emptyEventDraft, END_BEFORE_START, type EventDraft } from "./eventDraft";
import { NOT_ICALENDAR } from "./icalendar";

const DAY = "2025-03-10";
const NOW = 1_741_600_000_000;
const daily: CustomReminder = { id: 7, text: "Vitamins", time: "08:00", enabled: true };
const meeting: CalendarEvent = { id: 1.5, title: "Meeting", startTime: "14:00", endTime: "15:00", location: "", category: "work", description: "" };
const draft = (changes: Partial<EventDraft>): EventDraft => ({ ...emptyEventDraft(), title: "Run", ...changes });

const events = () => rootRecord("calendarEvents").get();
const custom = () => rootRecord("appSettings").get().reminders.custom ?? [];

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
beforeEach(async () => {
  vi.spyOn(Math, "random").mockReturnValue(0.5);
  fake = await bindRecordsWith({ calendarEvents: { [DAY]: [meeting] }, appSettings: { reminders: { custom: [daily] } } });
});
afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("saving and deleting", () => {
  it("adds a new event with a fresh id, sorted before a later one, and leaves the reminders alone", async () => {
    expect(saveEvent(DAY, draft({ startTime: "09:00", endTime: "10:00" }), null, NOW)).toEqual({ outcome: { type: "success", message: "Event added!" } });
    expect(events()[DAY].map((event) => [event.id, event.title])).toEqual([[NOW + 0.5, "Run"], [1.5, "Meeting"]]);
    await settle();
    expect(writesOf(fake, "calendarEvents")).toBe(1);
    expect(writesOf(fake, "appSettings")).toBe(0);
  });

  it("updates an edited event under its own id", () => {
    expect(saveEvent(DAY, draft({ title: "Team meeting", startTime: "14:00", endTime: "15:00", category: "work" }), meeting, NOW)).toEqual({
      outcome: { type: "success", message: "Event updated!" },
    });
    expect(events()[DAY]).toEqual([{ ...meeting, title: "Team meeting" }]);
  });

  it.each<[string, Partial<EventDraft>, string, string | null]>([
    ["a blank title", { title: "  " }, "blankTitle", null],
    ["an end before the start", { startTime: "14:00", endTime: "13:30" }, "endBeforeStart", END_BEFORE_START],
    ["a time that is no time", { startTime: "" }, "notATime", "Enter both times as hours and minutes (HH:MM)."],
  ])("saves nothing for %s", async (_case, changes, problem, message) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(saveEvent(DAY, draft(changes), null, NOW)).toEqual({ problem, message });
    expect(warn.mock.calls).toEqual(problem === "endBeforeStart" ? [[END_BEFORE_START]] : []);
    await settle();
    expect(events()).toEqual({ [DAY]: [meeting] });
    expect(fake.state.commits).toEqual([]);
  });

  it("a reminder event writes the event and its dated reminder in one commit", async () => {
    saveEvent(DAY, draft({ title: "Dentist & co", startTime: "09:30", endTime: "10:00", category: "reminder" }), null, NOW);
    const id = NOW + 0.5;
    expect(custom()).toEqual([daily, { id, text: "Dentist &amp; co", time: "09:30", enabled: true, calendarEventId: id, date: DAY }]);
    await settle();
    expect(fake.state.commits).toHaveLength(1);
    expect(Object.keys(fake.state.commits[0].set).sort()).toEqual(["appSettings", `calendarEvents/${DAY}`]);
  });

  it("a reminder event moved to another category loses its reminder; deleting one removes it", () => {
    saveEvent(DAY, draft({ category: "reminder" }), null, NOW);
    const saved = events()[DAY].find((event) => event.category === "reminder")!;
    saveEvent(DAY, draft({ category: "health" }), saved, NOW);
    expect(custom()).toEqual([daily]);
    saveEvent(DAY, draft({ category: "reminder" }), saved, NOW);
    expect(custom()).toHaveLength(2);
    expect(deleteEvent(DAY, saved.id)).toEqual({ type: "success", message: "Event deleted!" });
    expect(custom()).toEqual([daily]);
  });

  it("deleting a day's only event removes the day's stored row", async () => {
    expect(deleteEvent(DAY, meeting.id)).toEqual({ type: "success", message: "Event deleted!" });
    expect(events()).toEqual({});
    await settle();
    expect(fake.state.commits.flatMap((commit) => commit.remove)).toEqual([`calendarEvents/${DAY}`]);
    expect(writesOf(fake, "appSettings")).toBe(0);
  });
});

describe("exporting", () => {
  it("offers every event as fenruda-calendar.ics", async () => {
    expect(await exportCalendar(new Date(NOW))).toEqual({ type: "success", message: "Calendar exported!" });
    expect(fake.state.savedFiles).toHaveLength(1);
    const [file] = fake.state.savedFiles;
    expect([file.suggestedName, file.mimeType]).toEqual(["fenruda-calendar.ics", "text/calendar"]);
    expect(file.text).toContain("SUMMARY:Meeting\r\n");
  });

  it("says nothing when the save is cancelled", async () => {
    fake.state.cancelSave = true;
    expect(await exportCalendar()).toBeNull();
  });

  it("reports a file that could not be written", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    fake.platform.files.saveText = async () => {
      throw new Error("disk full");
    };
    expect(await exportCalendar()).toEqual({ type: "error", message: "The calendar could not be saved." });
    expect(error).toHaveBeenCalledWith("Failed to export the calendar:", expect.any(Error));
  });

  it("tells that there is nothing to export", async () => {
    deleteEvent(DAY, meeting.id);
    expect(await exportCalendar()).toEqual({ type: "info", message: "There are no events to export." });
    expect(fake.state.savedFiles).toEqual([]);
  });
});

describe("importing", () => {
  const file = (...vevents: string[][]) =>
    ["BEGIN:VCALENDAR", "VERSION:2.0", ...vevents.flatMap((lines) => ["BEGIN:VEVENT", ...lines, "END:VEVENT"]), "END:VCALENDAR", ""].join("\r\n");
  const weekly = ["UID:yoga@example.com", "DTSTART:20250310T070000", "DTEND:20250310T080000", "RRULE:FREQ=WEEKLY;COUNT=3", "SUMMARY:Yoga <b>", "CATEGORIES:Reminder"];
  const titles = () => Object.entries(events()).sort().map(([day, list]) => `${day}: ${list.map((event) => event.title).join(", ")}`);

  it("asks for an .ics file of at most 5 MiB and adds its events and reminders", async () => {
    fake.state.fileToOpen = { name: "yoga.ics", text: file(weekly) };
    expect(await importCalendar(NOW)).toEqual({ type: "success", message: "Imported 3 events." });
    expect(fake.state.openRequests).toEqual([{ extensions: [".ics"], maxBytes: 5 * 1024 * 1024 }]);
    expect(titles()).toEqual([`${DAY}: Yoga &lt;b&gt;, Meeting`, "2025-03-17: Yoga &lt;b&gt;", "2025-03-24: Yoga &lt;b&gt;"]);
    const ids = Object.values(events()).flat().map((event) => event.id);
    expect(new Set(ids).size).toBe(4);
    expect(custom().filter((reminder) => reminder.calendarEventId !== undefined).map((reminder) => [reminder.date, reminder.time])).toEqual([
      [DAY, "07:00"],
      ["2025-03-17", "07:00"],
      ["2025-03-24", "07:00"],
    ]);
  });

  it("replaces rather than duplicates what the same UID brought before, reminders included", async () => {
    fake.state.fileToOpen = { name: "yoga.ics", text: file(weekly) };
    await importCalendar(NOW);
    fake.state.fileToOpen = { name: "yoga.ics", text: file(weekly.map((line) => (line.startsWith("RRULE") ? "RRULE:FREQ=WEEKLY;COUNT=2" : line))) };
    expect(await importCalendar(NOW + 1000)).toEqual({ type: "success", message: "Imported 2 events." });
    expect(titles()).toEqual([`${DAY}: Yoga &lt;b&gt;, Meeting`, "2025-03-17: Yoga &lt;b&gt;"]);
    expect(custom()).toHaveLength(3);
  });

  it("an exported calendar imported back replaces its own events", async () => {
    await exportCalendar(new Date(NOW));
    fake.state.fileToOpen = { name: "fenruda-calendar.ics", text: fake.state.savedFiles[0].text };
    expect(await importCalendar(NOW)).toEqual({ type: "success", message: "Imported 1 event." });
    expect(events()[DAY]).toEqual([{ ...meeting, id: NOW + 0.5, uid: "1.5@fenruda" }]);
  });

  it.each<[string, () => void, string]>([
    ["a file that is no calendar", () => void (fake.state.fileToOpen = { name: "x.ics", text: "hello" }), NOT_ICALENDAR],
    ["a calendar without events", () => void (fake.state.fileToOpen = { name: "x.ics", text: file() }), "The file holds no events."],
    ["a file too large", () => void (fake.state.fileToOpen = new BridgeError("refused", "The file is larger than 5 MB.")), "The file is larger than 5 MB."],
    ["a file that cannot be read", () => void (fake.state.fileToOpen = new Error("EIO")), "The file could not be read."],
    [
      "a calendar whose only event repeats by a rule it cannot expand",
      () => void (fake.state.fileToOpen = { name: "x.ics", text: file(["UID:a", "DTSTART:20250310T070000", "RRULE:FREQ=MONTHLY;BYDAY=1MO"]) }),
      "None of the file's events could be read. Skipped 1 repeating event with a rule this calendar cannot expand.",
    ],
  ])("refuses %s and stores nothing", async (_case, arrange, message) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    arrange();
    expect(await importCalendar(NOW)).toEqual({ type: "error", message });
    await settle();
    expect(fake.state.commits).toEqual([]);
  });

  it("says nothing when the file chooser is cancelled", async () => {
    fake.state.fileToOpen = null;
    expect(await importCalendar(NOW)).toBeNull();
  });
});
