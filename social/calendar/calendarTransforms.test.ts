import { describe, expect, it } from "vitest";
import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import type { AppSettings, CustomReminder } from "../../core/records/reminders";
import { withEventDeleted, withEventReminders, withEventSaved, withEventsImported, withoutEventReminders } from "./calendarTransforms";

const DAY = "2025-03-10";
const event = (id: number, startTime: string, changes: Partial<CalendarEvent> = {}): CalendarEvent => ({
  id,
  title: `E${id}`,
  startTime,
  endTime: startTime,
  location: "",
  category: "personal",
  description: "",
  ...changes,
});
const ids = (events: CalendarEvents, day = DAY) => (events[day] ?? []).map((e) => e.id);

describe("saving an event", () => {
  it("a 09:00 event added to a day with a 14:00 event comes first", () => {
    const saved = withEventSaved({ [DAY]: [event(1, "14:00")] }, DAY, event(2, "09:00"));
    expect(ids(saved)).toEqual([2, 1]);
  });

  it("an event starting with another keeps to the order it was added in", () => {
    const saved = withEventSaved({ [DAY]: [event(1, "09:00"), event(2, "10:00")] }, DAY, event(3, "09:00"));
    expect(ids(saved)).toEqual([1, 3, 2]);
  });

  it("an edited title keeps the event's id, its place and fields it does not set", () => {
    const before = { [DAY]: [event(1, "08:00"), event(2, "09:00", { uid: "abc@example.com" }), event(3, "10:00")] };
    const saved = withEventSaved(before, DAY, event(2, "09:00", { title: "Renamed" }));
    expect(ids(saved)).toEqual([1, 2, 3]);
    expect(saved[DAY][1]).toEqual(event(2, "09:00", { title: "Renamed", uid: "abc@example.com" }));
  });

  it("an edited start time moves the event to its new place", () => {
    const saved = withEventSaved({ [DAY]: [event(1, "08:00"), event(2, "09:00")] }, DAY, event(1, "11:00"));
    expect(ids(saved)).toEqual([2, 1]);
  });

  it("leaves other days and the original record alone", () => {
    const before = { "2025-03-09": [event(9, "07:00")], [DAY]: [event(1, "08:00")] };
    const saved = withEventSaved(before, DAY, event(2, "07:00"));
    expect(saved["2025-03-09"]).toBe(before["2025-03-09"]);
    expect(ids(before)).toEqual([1]);
  });
});

describe("deleting an event", () => {
  it("removes one event and keeps the rest in order", () => {
    expect(ids(withEventDeleted({ [DAY]: [event(1, "08:00"), event(2, "09:00"), event(3, "10:00")] }, DAY, 2))).toEqual([1, 3]);
  });

  it("removes the day's key with its only event", () => {
    expect(withEventDeleted({ [DAY]: [event(1, "08:00")], "2025-03-11": [event(2, "08:00")] }, DAY, 1)).toEqual({ "2025-03-11": [event(2, "08:00")] });
  });
});

describe("reminders of events", () => {
  const daily: CustomReminder = { id: 100, text: "Vitamins", time: "08:00", enabled: true };
  const linked = (id: number, changes: Partial<CustomReminder> = {}): CustomReminder => ({
    id, text: `E${id}`, time: "09:00", enabled: true, calendarEventId: id, date: DAY, ...changes,
  });
  const settings = (custom: CustomReminder[]): AppSettings => ({ reminders: { breakfast: { enabled: true, time: "07:00" }, custom } });
  const custom = (s: AppSettings) => s.reminders.custom;

  it("a reminder event gets one reminder at its start time, on its day, with its stored title", () => {
    const reminder = event(5, "09:30", { category: "reminder", title: "Dentist &amp; check-up" });
    const next = withEventReminders(settings([daily]), [{ day: DAY, event: reminder }]);
    expect(custom(next)).toEqual([daily, { id: 5, text: "Dentist &amp; check-up", time: "09:30", enabled: true, calendarEventId: 5, date: DAY }]);
    expect(next.reminders.breakfast).toEqual({ enabled: true, time: "07:00" });
  });

  it("saving it again replaces its reminder rather than adding a second", () => {
    const next = withEventReminders(settings([linked(5), daily]), [{ day: DAY, event: event(5, "11:00", { category: "reminder" }) }]);
    expect(custom(next)).toEqual([daily, linked(5, { time: "11:00" })]);
  });

  it("a changed category takes the reminder away; other events' reminders stay", () => {
    const next = withEventReminders(settings([linked(5), linked(6), daily]), [{ day: DAY, event: event(5, "09:00", { category: "work" }) }]);
    expect(custom(next)).toEqual([linked(6), daily]);
  });

  it("an event that had none and needs none leaves the settings as they are", () => {
    const before = settings([daily]);
    expect(withEventReminders(before, [{ day: DAY, event: event(5, "09:00") }])).toBe(before);
    expect(withoutEventReminders(before, [5])).toBe(before);
  });

  it("deleting events removes only their reminders", () => {
    expect(custom(withoutEventReminders(settings([linked(5), daily, linked(6)]), [6]))).toEqual([linked(5), daily]);
  });
});

describe("importing events", () => {
  it("replaces every stored event that answers to an imported UID, by its uid or its exported id", () => {
    const stored = {
      "2025-03-01": [event(1, "08:00", { uid: "weekly@x" }), event(2, "09:00")],
      "2025-03-08": [event(3, "08:00", { uid: "weekly@x" })],
      [DAY]: [event(4, "12:00")],
    };
    const { events, replacedIds } = withEventsImported(stored, [
      { day: "2025-03-15", event: event(10, "08:00", { uid: "weekly@x" }) },
      { day: DAY, event: event(11, "07:00", { uid: "4@fenruda" }) },
      { day: DAY, event: event(12, "13:00", { uid: "new@x" }) },
    ]);
    expect(replacedIds.sort()).toEqual([1, 3, 4]);
    expect(events).toEqual({
      "2025-03-01": [event(2, "09:00")],
      "2025-03-15": [event(10, "08:00", { uid: "weekly@x" })],
      [DAY]: [event(11, "07:00", { uid: "4@fenruda" }), event(12, "13:00", { uid: "new@x" })],
    });
  });

  it("adds events without a UID beside what is there, sorted into the day", () => {
    const { events, replacedIds } = withEventsImported({ [DAY]: [event(1, "10:00")] }, [{ day: DAY, event: event(2, "09:00") }]);
    expect(replacedIds).toEqual([]);
    expect(ids(events)).toEqual([2, 1]);
  });
});
