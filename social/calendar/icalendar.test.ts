import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import { calendarToIcs, foldLine, importSummary, MAX_IMPORTED_EVENTS, NO_EVENTS, NOT_ICALENDAR, readIcs, type IcsImport, type ImportedEvent } from "./icalendar";

// Berlin: UTC+1 in winter, UTC+2 from the last Sunday of March.
const zone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = "Europe/Berlin";
});
afterAll(() => {
  if (zone === undefined) delete process.env.TZ;
  else process.env.TZ = zone;
});

const NOW = new Date(Date.UTC(2025, 5, 1, 8, 30, 5));
const event = (id: number, changes: Partial<CalendarEvent> = {}): CalendarEvent => ({
  id, title: `Event ${id}`, startTime: "09:00", endTime: "10:00", location: "", category: "personal", description: "", ...changes,
});

const ics = (...lines: string[]) => ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//EN", ...lines, "END:VCALENDAR", ""].join("\r\n");
const vevent = (...lines: string[]) => ["BEGIN:VEVENT", ...lines, "END:VEVENT"].join("\r\n");

function imported(text: string): IcsImport {
  const reading = readIcs(text);
  if (!reading.ok) throw new Error(reading.message);
  return reading.read;
}
// Day, times and title of each imported event, the shape most cases compare.
const slots = (read: IcsImport) => read.events.map(({ day, event }) => `${day} ${event.startTime}-${event.endTime} ${event.title}`);
const days = (read: IcsImport) => read.events.map(({ day }) => day);

describe("writing a calendar", () => {
  const events: CalendarEvents = {
    "2025-06-03": [
      event(1717400000000.5, { title: "Lunch &amp; talk", location: "Caf\u00e9 Nord", description: "Bring: notes, pens; cake\nand tea", category: "social" }),
      event(2, { startTime: "14:00", endTime: "14:00", uid: "kept-uid@example.com", category: "reminder" }),
    ],
  };
  const text = calendarToIcs(events, NOW);
  const lines = text.split("\r\n");

  it("is one VCALENDAR with CRLF line ends and nothing else for line breaks", () => {
    expect(lines.slice(0, 3)).toEqual(["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Fenruda//Calendar//EN"]);
    expect(text.endsWith("END:VCALENDAR\r\n")).toBe(true);
    expect(text.replace(/\r\n/g, "")).not.toMatch(/[\r\n]/);
  });

  it("writes each event with its UID, a UTC stamp, floating local times and escaped texts", () => {
    const first = lines.slice(lines.indexOf("BEGIN:VEVENT"), lines.indexOf("END:VEVENT") + 1);
    expect(first).toEqual([
      "BEGIN:VEVENT",
      "UID:1717400000000.5@fenruda",
      "DTSTAMP:20250601T083005Z",
      "DTSTART:20250603T090000",
      "DTEND:20250603T100000",
      "SUMMARY:Lunch & talk",
      "LOCATION:Caf\u00e9 Nord",
      "DESCRIPTION:Bring: notes\\, pens\\; cake\\nand tea",
      "CATEGORIES:Social",
      "END:VEVENT",
    ]);
    const second = lines.slice(lines.lastIndexOf("BEGIN:VEVENT"));
    expect(second).toContain("UID:kept-uid@example.com");
    expect(second).toContain("CATEGORIES:Reminder");
    expect(second.some((line) => line.startsWith("LOCATION") || line.startsWith("DESCRIPTION"))).toBe(false);
  });

  it("writes an event without a readable start as a whole day", () => {
    const out = calendarToIcs({ "2025-12-31": [event(3, { startTime: "", endTime: "" })] }, NOW);
    expect(out).toContain("DTSTART;VALUE=DATE:20251231\r\nDTEND;VALUE=DATE:20260101\r\n");
  });
});

describe("folding long lines", () => {
  const octets = (line: string) => new TextEncoder().encode(line).length;

  it.each([
    ["a three-octet character", "\u20ac", 65],
    ["a four-octet emoji", "\u{1F600}", 64],
    ["a two-octet Greek letter", "\u03a9", 66],
  ])("breaks before %s that would cross octet 75", (_case, character, fill) => {
    const line = `SUMMARY:${"a".repeat(fill)}${character.repeat(30)}`;
    const folded = foldLine(line).split("\r\n");
    expect(folded[0]).toBe(`SUMMARY:${"a".repeat(fill)}`);
    expect(folded[1].startsWith(` ${character}`)).toBe(true);
    expect(folded.every((part) => octets(part) <= 75)).toBe(true);
    expect(folded.map((part, index) => (index === 0 ? part : part.slice(1))).join("")).toBe(line);
  });

  it("leaves every line of a written file valid UTF-8 of at most 75 octets", () => {
    const long = "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8 \u{1F3C3}\u200d\u2640\ufe0f ".repeat(40);
    const text = calendarToIcs({ "2025-06-03": [event(1, { title: long.slice(0, 100), description: long })] }, NOW);
    const bytes = new TextEncoder().encode(text);
    let start = 0;
    for (let at = 0; at < bytes.length - 1; at++) {
      if (bytes[at] !== 13 || bytes[at + 1] !== 10) continue;
      const line = bytes.slice(start, at);
      expect(line.length).toBeLessThanOrEqual(75);
      expect(() => new TextDecoder("utf-8", { fatal: true }).decode(line)).not.toThrow();
      start = at + 2;
    }
    expect(text.split("\r\n").some((line) => line.startsWith(" "))).toBe(true);
  });
});

describe("a round trip", () => {
  it("brings back non-Latin texts, escapes, categories, days and times unchanged", () => {
    const events: CalendarEvents = {
      "2025-01-05": [event(1, { title: "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1, \u03ba\u03cc\u03c3\u03bc\u03b5; \\ \u{1F44B}", category: "health" })],
      "2025-06-03": [
        event(2, { startTime: "00:00", endTime: "23:59", title: "\u4f1a\u8b70", location: "\u6771\u4eac; \u6e0b\u8c37", description: "\u884c1\n\u884c2, \u{1F363}".repeat(30), category: "work" }),
        event(3, { startTime: "18:30", endTime: "19:15", title: "Tom &amp; Jerry&#x27;s &lt;b&gt;", category: "reminder" }),
      ],
    };
    const read = imported(calendarToIcs(events, NOW));
    const back: ImportedEvent[] = Object.entries(events).flatMap(([day, list]) =>
      list.map(({ id, ...rest }) => ({ day, event: { ...rest, uid: `${id}@fenruda` } })),
    );
    expect(read.events).toEqual(back);
  });
});

describe("reading times", () => {
  it.each([
    ["UTC is turned into local summer time", ["DTSTART:20250603T070000Z", "DTEND:20250603T083000Z"], "2025-06-03 09:00-10:30"],
    ["UTC is turned into local winter time", ["DTSTART:20250115T070000Z", "DTEND:20250115T080000Z"], "2025-01-15 08:00-09:00"],
    ["a UTC evening is the next local day", ["DTSTART:20250603T230000Z", "DTEND:20250603T233000Z"], "2025-06-04 01:00-01:30"],
    ["floating time stands as it is", ["DTSTART:20250603T070000", "DTEND:20250603T080000"], "2025-06-03 07:00-08:00"],
    ["a whole day lasts 00:00 to 23:59", ["DTSTART;VALUE=DATE:20250603", "DTEND;VALUE=DATE:20250604"], "2025-06-03 00:00-23:59"],
    ["a whole day without an end too", ["DTSTART;VALUE=DATE:20250603"], "2025-06-03 00:00-23:59"],
    ["several whole days stay on the first", ["DTSTART;VALUE=DATE:20250603", "DTEND;VALUE=DATE:20250606"], "2025-06-03 00:00-23:59"],
    ["an end on a later day is 23:59 of the first", ["DTSTART:20250603T220000", "DTEND:20250604T020000"], "2025-06-03 22:00-23:59"],
    ["a DURATION gives the end", ["DTSTART:20250603T100000", "DURATION:PT1H45M"], "2025-06-03 10:00-11:45"],
    ["no end is a moment", ["DTSTART:20250603T100000"], "2025-06-03 10:00-10:00"],
    ["an end before the start is taken as the start", ["DTSTART:20250603T100000", "DTEND:20250603T090000"], "2025-06-03 10:00-10:00"],
  ])("%s", (_case, times, slot) => {
    const read = imported(ics(vevent("UID:a", ...times, "SUMMARY:Run")));
    expect(slots(read)).toEqual([`${slot} Run`]);
    expect(read.zonesTakenAsLocal).toBe(false);
  });

  it("takes a time with a TZID as local time and says so", () => {
    const read = imported(ics(vevent("UID:a", 'DTSTART;TZID="America/New_York":20250603T090000', "DTEND;TZID=America/New_York:20250603T100000", "SUMMARY:Call")));
    expect(slots(read)).toEqual(["2025-06-03 09:00-10:00 Call"]);
    expect(read.zonesTakenAsLocal).toBe(true);
    expect(importSummary(read)).toBe("Imported 1 event. Times given with a time zone were taken as local time.");
  });

  it("counts an event without a readable start and imports the rest", () => {
    const read = imported(ics(vevent("UID:a", "DTSTART:2025-06-03", "SUMMARY:Bad"), vevent("UID:b", "SUMMARY:No start"), vevent("UID:c", "DTSTART:20250230T100000"), vevent("UID:d", "DTSTART:20250603T100000", "SUMMARY:Good")));
    expect(slots(read)).toEqual(["2025-06-03 10:00-10:00 Good"]);
    expect(read.unreadable).toBe(3);
    expect(importSummary(read)).toBe("Imported 1 event. Skipped 3 events without a readable start.");
  });
});

describe("reading texts", () => {
  it("unfolds lines, unescapes TEXT values and stores them escaped as typed texts are", () => {
    const text = [
      "BEGIN:VCALENDAR",
      "BEGIN:VEVENT",
      "UID:x",
      "DTSTART:20250603T100000",
      "SUMMARY:Tom & Jerry\\, <live>\\; part \\\\1 \u65e5\u672c",
      "\t\u8a9e",
      "LOCATION;LANGUAGE=de:Stra\u00dfe 1",
      "DESCRIPTION:line one\\nline two\\Nthree",
      "CATEGORIES:Meeting,FITNESS",
      "END:VEVENT",
      "END:VCALENDAR",
    ].join("\n");
    const [{ event }] = imported(text).events;
    expect(event).toMatchObject({
      title: "Tom &amp; Jerry, &lt;live&gt;; part \\1 \u65e5\u672c\u8a9e",
      location: "Stra\u00dfe 1",
      description: "line one\nline two\nthree",
      category: "fitness",
      uid: "x",
    });
  });

  it("bounds long texts and gives a title to an event without one", () => {
    const read = imported(ics(vevent("UID:a", "DTSTART:20250603T100000", `LOCATION:${"\u00e9".repeat(500)}`), vevent("UID:b", "DTSTART:20250603T100000", `SUMMARY:${"x".repeat(500)}`)));
    expect(read.events[0].event.title).toBe("Untitled event");
    expect(read.events[0].event.location).toHaveLength(100);
    expect(read.events[1].event.title).toHaveLength(100);
  });

  it("reads only VEVENTs: to-dos, time zones and an event's alarms are passed over", () => {
    const read = imported(
      ics(
        "BEGIN:VTIMEZONE", "TZID:Europe/Berlin", "BEGIN:STANDARD", "DTSTART:19701025T030000", "END:STANDARD", "END:VTIMEZONE",
        "BEGIN:VTODO", "UID:todo", "DTSTART:20250603T080000", "SUMMARY:Todo", "END:VTODO",
        vevent("UID:a", "DTSTART:20250603T100000", "SUMMARY:Event", "BEGIN:VALARM", "TRIGGER:-PT15M", "DESCRIPTION:Alarm text", "SUMMARY:Alarm", "END:VALARM"),
      ),
    );
    expect(slots(read)).toEqual(["2025-06-03 10:00-10:00 Event"]);
    expect(read.events[0].event.description).toBe("");
  });

  it("keeps the later of two events with one UID", () => {
    const read = imported(ics(vevent("UID:same", "DTSTART:20250603T100000", "SUMMARY:Old"), vevent("UID:same", "DTSTART:20250604T100000", "SUMMARY:New")));
    expect(slots(read)).toEqual(["2025-06-04 10:00-10:00 New"]);
  });
});

describe("refused files", () => {
  it.each([
    ["garbage", "\u0000\u0001PK\u0003\u0004 not a calendar", NOT_ICALENDAR],
    ["a backup file", '{"profile":{"name":"Ada"}}', NOT_ICALENDAR],
    ["an empty file", "", NOT_ICALENDAR],
    ["a vCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n", NOT_ICALENDAR],
    ["a calendar of to-dos only", ics("BEGIN:VTODO", "UID:t", "SUMMARY:Todo", "END:VTODO"), NO_EVENTS],
    ["an empty calendar", ics(), NO_EVENTS],
  ])("%s", (_case, text, message) => expect(readIcs(text)).toEqual({ ok: false, message }));

  it("reads a calendar that starts with a byte-order mark and blank lines", () => {
    expect(slots(imported(`\uFEFF\r\n${ics(vevent("UID:a", "DTSTART:20250603T100000", "SUMMARY:A"))}`))).toEqual(["2025-06-03 10:00-10:00 A"]);
  });
});

describe("repeating events", () => {
  const repeating = (start: string, rule: string, ...more: string[]) => imported(ics(vevent("UID:r", `DTSTART:${start}`, "DURATION:PT1H", `RRULE:${rule}`, "SUMMARY:R", ...more)));

  it("expands a weekly rule with COUNT, keeping the wall-clock time across the clock change", () => {
    const read = repeating("20250317T090000", "FREQ=WEEKLY;COUNT=4");
    expect(slots(read)).toEqual(["2025-03-17", "2025-03-24", "2025-03-31", "2025-04-07"].map((day) => `${day} 09:00-10:00 R`));
    expect(read.events.every(({ event }) => event.uid === "r")).toBe(true);
    expect(importSummary(read)).toBe("Imported 4 events.");
  });

  it.each([
    ["weekly on chosen days", "20250602T090000", "FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=5", ["2025-06-02", "2025-06-04", "2025-06-06", "2025-06-09", "2025-06-11"]],
    ["every second week on chosen days", "20250602T090000", "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,MO;COUNT=4", ["2025-06-02", "2025-06-03", "2025-06-16", "2025-06-17"]],
    ["every other day until a date", "20250601T090000", "FREQ=DAILY;INTERVAL=2;UNTIL=20250607", ["2025-06-01", "2025-06-03", "2025-06-05", "2025-06-07"]],
    ["daily until a UTC moment", "20250601T090000", "FREQ=DAILY;UNTIL=20250603T070000Z", ["2025-06-01", "2025-06-02", "2025-06-03"]],
    ["monthly on the 31st skips shorter months", "20250131T090000", "FREQ=MONTHLY;COUNT=4", ["2025-01-31", "2025-03-31", "2025-05-31", "2025-07-31"]],
    ["yearly stays within one year of the start", "20250603T090000", "FREQ=YEARLY", ["2025-06-03"]],
  ])("%s", (_case, start, rule, expected) => expect(days(repeating(start, rule))).toEqual(expected));

  it("expands an endless rule for one year from its start", () => {
    const daily = days(repeating("20250603T090000", "FREQ=DAILY"));
    expect([daily.length, daily[0], daily.at(-1)]).toEqual([365, "2025-06-03", "2026-06-02"]);
    const weekly = days(repeating("20250603T090000", "FREQ=WEEKLY"));
    expect([weekly.length, weekly.at(-1)]).toEqual([53, "2026-06-02"]);
  });

  it("leaves out excluded dates, changed and cancelled occurrences", () => {
    const read = imported(
      ics(
        vevent("UID:r", "DTSTART:20250602T090000", "DTEND:20250602T100000", "RRULE:FREQ=DAILY;COUNT=5", "EXDATE:20250603T090000,20250604T090000", "SUMMARY:Standup"),
        vevent("UID:r", "RECURRENCE-ID:20250605T090000", "DTSTART:20250605T113000", "DTEND:20250605T120000", "SUMMARY:Standup (moved)"),
        vevent("UID:r", "RECURRENCE-ID:20250606T090000", "DTSTART:20250606T090000", "STATUS:CANCELLED", "SUMMARY:Standup"),
      ),
    );
    expect(slots(read)).toEqual(["2025-06-02 09:00-10:00 Standup", "2025-06-05 11:30-12:00 Standup (moved)"]);
  });

  it.each([
    ["FREQ=MONTHLY;BYDAY=2TU"],
    ["FREQ=MONTHLY;BYMONTHDAY=1,15"],
    ["FREQ=HOURLY;COUNT=3"],
    ["FREQ=DAILY;BYDAY=MO"],
    ["FREQ=WEEKLY;INTERVAL=0"],
    ["COUNT=3"],
  ])("skips a rule it cannot expand (%s) and counts it", (rule) => {
    const read = imported(ics(vevent("UID:r", "DTSTART:20250602T090000", `RRULE:${rule}`, "SUMMARY:R"), vevent("UID:s", "DTSTART:20250602T100000", "SUMMARY:Single")));
    expect(slots(read)).toEqual(["2025-06-02 10:00-10:00 Single"]);
    expect(importSummary(read)).toBe("Imported 1 event. Skipped 1 repeating event with a rule this calendar cannot expand.");
  });

  it(`stops at ${MAX_IMPORTED_EVENTS.toLocaleString("en-US")} events and says so`, () => {
    const many = Array.from({ length: 30 }, (_, index) => vevent(`UID:r${index}`, "DTSTART:20250101T090000", "RRULE:FREQ=DAILY", "SUMMARY:R"));
    const read = imported(ics(...many));
    expect(read.events).toHaveLength(MAX_IMPORTED_EVENTS);
    expect(importSummary(read)).toBe("Imported 10,000 events. Events beyond the first 10,000 were left out.");
  });
});
