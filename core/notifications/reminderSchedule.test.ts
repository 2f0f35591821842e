import { describe, expect, it } from "vitest";
import { clockTime, dueTimedReminders, isWaterReminderDue, waterLogTime } from "./reminderSchedule";
import type { AppSettings } from "../records/reminders";
import { defaultRecord } from "../records/schema";

const at = (time: string, day = "2024-06-15") => new Date(`${day}T${time}:00`);
const HOUR = 3_600_000;

function settings(reminders: Record<string, unknown>): AppSettings {
  return { reminders: { ...defaultRecord("appSettings").reminders, ...reminders } } as AppSettings;
}

describe("clockTime", () => {
  it.each([
    ["2024-06-15T00:00:59", "00:00"],
    ["2024-06-15T07:05:00", "07:05"],
    ["2024-06-15T23:59:59", "23:59"],
  ])("%s → %s", (local, expected) => expect(clockTime(new Date(local))).toBe(expected));
});

describe("dueTimedReminders", () => {
  const all = settings({
    breakfast: { enabled: true, time: "08:00" },
    lunch: { enabled: false, time: "08:00" },
    dinner: { enabled: true, time: "19:00" },
    weighIn: { enabled: true, time: "07:30" },
    water: { enabled: true, time: "08:00", interval: 2 },
    snack: { enabled: true, time: "16:00" },
    custom: [
      { id: 1, text: "Stretch", time: "09:15", enabled: true },
      { id: 2, text: "Off", time: "09:15", enabled: false },
      { id: 3, text: "Fish &amp; chips", time: "19:00", enabled: true },
    ],
  });

  it.each([
    ["08:00", ["Time to log your breakfast!"]],
    ["07:30", ["It's time for your daily weigh-in!"]],
    ["16:00", ["Time to log your snack!"]],
    ["09:15", ["Stretch"]],
    ["19:00", ["Time to log your dinner!", "Fish & chips"]],
    ["13:00", []],
    ["09:16", []],
  ])("at %s: %j", (time, bodies) => {
    const due = dueTimedReminders(all, at(time));
    expect(due.map((d) => d.body)).toEqual(bodies);
    expect(due.every((d) => d.title === "Fenruda Reminder")).toBe(true);
  });

  it.each([
    ["on its day", "2024-06-15", ["Dentist"]],
    ["the day before", "2024-06-14", []],
    ["the day after", "2024-06-16", []],
  ])("a dated custom reminder fires %s only", (_case, day, bodies) => {
    const dated = settings({ custom: [{ id: 4, text: "Dentist", time: "10:30", enabled: true, date: "2024-06-15", calendarEventId: 4 }] });
    expect(dueTimedReminders(dated, at("10:30", day)).map((d) => d.body)).toEqual(bodies);
  });

  it("ignores the water reminder's time and any malformed settings", () => {
    expect(dueTimedReminders(settings({ water: { enabled: true, time: "10:00", interval: 3 } }), at("10:00"))).toEqual([]);
    expect(dueTimedReminders({} as AppSettings, at("08:00"))).toEqual([]);
    expect(dueTimedReminders(null, at("08:00"))).toEqual([]);
    expect(dueTimedReminders(settings({ custom: "nope", breakfast: null }), at("08:00"))).toEqual([]);
  });
});

describe("waterLogTime", () => {
  const iso = "2024-06-15T09:30:00.000Z";
  it.each([
    [Date.parse(iso), Date.parse(iso)],
    [iso, Date.parse(iso)],
    [String(Date.parse(iso)), Date.parse(iso)],
    [undefined, null],
    [null, null],
    ["", null],
    ["yesterday-ish", null],
    [Number.NaN, null],
  ])("%j → %j", (value, expected) => expect(waterLogTime(value)).toBe(expected));
});

describe("isWaterReminderDue", () => {
  const every2h = settings({ water: { enabled: true, time: "10:00", interval: 2 } });
  const noLog = {};

  it.each([
    ["07:55", false],
    ["08:00", true],
    ["12:00", true],
    ["22:59", true],
    ["23:00", false],
    ["23:10", false],
    ["00:30", false],
  ])("with no water logged, at %s: %s", (time, due) => {
    expect(isWaterReminderDue(every2h, noLog, at(time), null)).toBe(due);
  });

  it("waits more than the interval since the last reminder and since the last logged water", () => {
    const now = at("14:00");
    const cases: Array<[lastReminder: number | null, lastLog: unknown, due: boolean]> = [
      [now.getTime() - 2 * HOUR, undefined, false],
      [now.getTime() - 2 * HOUR - 1, undefined, true],
      [null, now.getTime() - HOUR, false],
      [null, new Date(now.getTime() - 2 * HOUR - 60_000).toISOString(), true],
      [now.getTime() - 3 * HOUR, new Date(now.getTime() - HOUR).toISOString(), false],
    ];
    for (const [lastReminder, lastLog, due] of cases) {
      const logData = { "2024-06-15": { lastWaterLogTime: lastLog } };
      expect(isWaterReminderDue(every2h, logData, now, lastReminder), JSON.stringify({ lastReminder, lastLog })).toBe(due);
    }
  });

  it("reads only today's log", () => {
    const yesterday = { "2024-06-14": { lastWaterLogTime: at("13:30").getTime() } };
    expect(isWaterReminderDue(every2h, yesterday, at("14:00"), null)).toBe(true);
  });

  it("uses the interval, 3 h when missing, and stays quiet when disabled", () => {
    const logData = { "2024-06-15": { lastWaterLogTime: at("10:30").getTime() } };
    const water = (w: Record<string, unknown>) => settings({ water: w });
    expect(isWaterReminderDue(water({ enabled: true, interval: 4 }), logData, at("14:00"), null)).toBe(false);
    expect(isWaterReminderDue(water({ enabled: true, interval: "2" }), logData, at("13:00"), null)).toBe(true);
    expect(isWaterReminderDue(water({ enabled: true }), logData, at("13:30"), null)).toBe(false);
    expect(isWaterReminderDue(water({ enabled: true }), logData, at("13:31"), null)).toBe(true);
    expect(isWaterReminderDue(water({ enabled: false, interval: 2 }), {}, at("12:00"), null)).toBe(false);
  });
});
