// iCalendar files (RFC 5545): the calendar written as one VCALENDAR of VEVENTs, and
// VEVENTs read back into events filed by day.
import { shiftDayKey } from "../../core/dayLog/dayKeys";
import { clockTime } from "../../core/notifications/reminderSchedule";
import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import { dayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { NAME_MAX_LENGTH, NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { eventUid } from "./calendarTransforms";
import { categoryOf, DEFAULT_CATEGORY, eventCategories } from "./eventCategories";
import { bounded, isClockTime, storedText } from "./eventDraft";

const CRLF = "\r\n";
const LINE_OCTETS = 75;
const PRODUCT_ID = "-//Fenruda//Calendar//EN";
// A UID is not shown, only compared; this is far beyond any real one.
const UID_MAX_LENGTH = 255;
// More than any real calendar needs; keeps a hostile file from filling the store.
export const MAX_IMPORTED_EVENTS = 10_000;

export const NOT_ICALENDAR = "Not an iCalendar file.";
export const NO_EVENTS = "The file holds no events.";

// ---------------------------------------------------------------------------------
// Writing

export function escapeText(text: string): string {
  return text.replace(/\\/g, "\\\\").replace(/;/g, "\\;").replace(/,/g, "\\,").replace(/\r\n|\r|\n/g, "\\n");
}

function utf8Octets(point: string): number {
  const code = point.codePointAt(0) ?? 0;
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Lines longer than 75 octets go on in lines that begin with a space; a break never
// falls inside the octets of one character.
export function foldLine(line: string): string {
  const parts: string[] = [];
  let current = "";
  let octets = 0;
  for (const point of line) {
    const size = utf8Octets(point);
    if (octets + size > LINE_OCTETS) {
      parts.push(current);
      current = " ";
      octets = 1;
    }
    current += point;
    octets += size;
  }
  parts.push(current);
  return parts.join(CRLF);
}

const pad = (n: number, width = 2) => String(n).padStart(width, "0");
const isDayKey = (key: string) => /^\d{4}-\d{2}-\d{2}$/.test(key);
const compactDay = (day: string) => day.replace(/-/g, "");
// Floating time: the same wall-clock time wherever the file is opened.
const floatingTime = (day: string, time: string) => `${compactDay(day)}T${time.replace(":", "")}00`;
const utcStamp = (date: Date) =>
  `${pad(date.getUTCFullYear(), 4)}${pad(date.getUTCMonth() + 1)}${pad(date.getUTCDate())}T${pad(date.getUTCHours())}${pad(date.getUTCMinutes())}${pad(date.getUTCSeconds())}Z`;

function eventLines(day: string, event: CalendarEvent, stamp: string): string[] {
  const lines = ["BEGIN:VEVENT", `UID:${escapeText(eventUid(event))}`, `DTSTAMP:${stamp}`];
  if (isClockTime(event.startTime)) {
    const end = isClockTime(event.endTime) && event.endTime >= event.startTime ? event.endTime : event.startTime;
    lines.push(`DTSTART:${floatingTime(day, event.startTime)}`, `DTEND:${floatingTime(day, end)}`);
  } else {
    // Without a readable start it can only be a whole-day event.
    lines.push(`DTSTART;VALUE=DATE:${compactDay(day)}`, `DTEND;VALUE=DATE:${compactDay(shiftDayKey(day, 1))}`);
  }
  lines.push(`SUMMARY:${escapeText(unescapeHtml(event.title))}`);
  if (event.location) lines.push(`LOCATION:${escapeText(unescapeHtml(event.location))}`);
  if (event.description) lines.push(`DESCRIPTION:${escapeText(unescapeHtml(event.description))}`);
  const category = categoryOf(event.category)?.label ?? event.category;
  if (category) lines.push(`CATEGORIES:${escapeText(category)}`);
  lines.push("END:VEVENT");
  return lines;
}

export function calendarToIcs(events: CalendarEvents, now: Date): string {
  const lines = ["BEGIN:VCALENDAR", "VERSION:2.0", `PRODID:${PRODUCT_ID}`, "CALSCALE:GREGORIAN"];
  const stamp = utcStamp(now);
  for (const day of Object.keys(events).filter(isDayKey).sort()) {
    for (const event of events[day]) lines.push(...eventLines(day, event, stamp));
  }
  lines.push("END:VCALENDAR");
  return lines.map(foldLine).join(CRLF) + CRLF;
}

export const countEvents = (events: CalendarEvents) => Object.values(events).reduce((sum, list) => sum + list.length, 0);

// ---------------------------------------------------------------------------------
// Reading

interface ContentLine {
  name: string;
  params: Record<string, string>;
  value: string;
}

// Unfolding: a line break followed by one space or tab joins two lines.
export function unfold(text: string): string[] {
  return text
    .replace(/\r\n|\r/g, "\n")
    .replace(/\n[ \t]/g, "")
    .split("\n");
}

const NAME = /[A-Za-z0-9-]+/y;
const PLAIN_PARAM_VALUE = /[^";:,]*/y;

// NAME;PARAM=value;PARAM="quoted;value":value. Null for a line that is none.
function parseLine(line: string): ContentLine | null {
  NAME.lastIndex = 0;
  const name = NAME.exec(line)?.[0];
  if (!name) return null;
  let at = name.length;
  const params: Record<string, string> = {};
  while (line[at] === ";") {
    const equals = line.indexOf("=", at);
    if (equals < 0) return null;
    const param = line.slice(at + 1, equals).toUpperCase();
    at = equals + 1;
    let value = "";
    for (;;) {
      if (line[at] === '"') {
        const close = line.indexOf('"', at + 1);
        if (close < 0) return null;
        value += line.slice(at + 1, close);
        at = close + 1;
      } else {
        PLAIN_PARAM_VALUE.lastIndex = at;
        const plain = PLAIN_PARAM_VALUE.exec(line)?.[0] ?? "";
        value += plain;
        at += plain.length;
      }
      if (line[at] !== ",") break;
      value += ",";
      at++;
    }
    params[param] = value;
  }
  if (line[at] !== ":") return null;
  return { name: name.toUpperCase(), params, value: line.slice(at + 1) };
}

export function unescapeText(value: string): string {
  return value.replace(/\\([\s\S])/g, (_, character: string) => (character === "n" || character === "N" ? "\n" : character));
}

// A list value split at its unescaped commas.
function splitList(value: string): string[] {
  const items: string[] = [];
  let current = "";
  for (let at = 0; at < value.length; at++) {
    const character = value[at];
    if (character === "\\" && at + 1 < value.length) {
      current += character + value[++at];
    } else if (character === ",") {
      items.push(current);
      current = "";
    } else current += character;
  }
  items.push(current);
  return items;
}

interface Moment {
  date: Date;
  // A DATE without a time: a whole-day event.
  isDay: boolean;
  // Given with a TZID: read as local wall-clock time.
  hadZone: boolean;
}

// The local date of these calendar fields; null when the day does not exist (30 February).
function localDay(year: number, month: number, day: number): Date | null {
  const date = new Date(year, month - 1, day);
  date.setFullYear(year);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day ? date : null;
}

// One DATE or DATE-TIME value: UTC ("Z") is turned into local time; floating and
// zoned times are taken as they stand.
function parseMoment(value: string, params: Record<string, string>): Moment | null {
  const text = value.trim();
  const dayOnly = /^(\d{4})(\d{2})(\d{2})$/.exec(text);
  if (dayOnly) {
    const date = localDay(Number(dayOnly[1]), Number(dayOnly[2]), Number(dayOnly[3]));
    return date && { date, isDay: true, hadZone: false };
  }
  const full = /^(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})(Z?)$/i.exec(text);
  if (!full) return null;
  const [year, month, day, hours, minutes, seconds] = full.slice(1, 7).map(Number);
  if (!localDay(year, month, day) || hours > 23 || minutes > 59 || seconds > 60) return null;
  if (full[7]) {
    const date = new Date(Date.UTC(year, month - 1, day, hours, minutes, Math.min(seconds, 59)));
    date.setUTCFullYear(year, month - 1, day);
    return { date, isDay: false, hadZone: false };
  }
  const date = new Date(year, month - 1, day, hours, minutes, Math.min(seconds, 59));
  date.setFullYear(year, month - 1, day);
  return { date, isDay: false, hadZone: "TZID" in params };
}

// A non-negative DURATION in milliseconds, e.g. PT1H30M or P1D.
function parseDuration(value: string): number | null {
  const match = /^\+?P(?:(\d+)W)?(?:(\d+)D)?(?:T(?:(\d+)H)?(?:(\d+)M)?(?:(\d+)S)?)?$/i.exec(value.trim());
  if (!match || value.trim().length < 3) return null;
  const [weeks, days, hours, minutes, seconds] = match.slice(1).map((part) => Number(part ?? 0));
  return ((((weeks * 7 + days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000;
}

// --- Repeating events

type Frequency = "DAILY" | "WEEKLY" | "MONTHLY" | "YEARLY";

interface Rule {
  frequency: Frequency;
  interval: number;
  count?: number;
  // The last moment an occurrence may start at, or the last day it may fall on.
  until?: { moment: number } | { day: string };
  // Weekdays, Sunday 0, for weekly rules.
  byDay?: number[];
  weekStart: number;
}

const WEEKDAYS: Record<string, number> = { SU: 0, MO: 1, TU: 2, WE: 3, TH: 4, FR: 5, SA: 6 };
const FREQUENCIES = new Set(["DAILY", "WEEKLY", "MONTHLY", "YEARLY"]);

const positiveWhole = (text: string) => (/^\d{1,6}$/.test(text) && Number(text) > 0 ? Number(text) : null);

// The rules this calendar expands; null for any other.
function parseRule(text: string): Rule | null {
  const rule: Rule = { frequency: "DAILY", interval: 1, weekStart: WEEKDAYS.MO };
  let frequency: string | null = null;
  for (const part of text.trim().split(";")) {
    const [key, value = ""] = part.split("=").map((piece) => piece.trim().toUpperCase());
    if (key === "FREQ") frequency = value;
    else if (key === "INTERVAL") {
      const interval = positiveWhole(value);
      if (interval === null) return null;
      rule.interval = interval;
    } else if (key === "COUNT") {
      const count = positiveWhole(value);
      if (count === null) return null;
      rule.count = count;
    } else if (key === "UNTIL") {
      const until = parseMoment(value, {});
      if (!until) return null;
      rule.until = until.isDay ? { day: dayKey(until.date) } : { moment: until.date.getTime() };
    } else if (key === "BYDAY") {
      const days = value.split(",").map((code) => WEEKDAYS[code]);
      if (days.some((day) => day === undefined)) return null;
      rule.byDay = days;
    } else if (key === "WKST") {
      if (WEEKDAYS[value] === undefined) return null;
      rule.weekStart = WEEKDAYS[value];
    } else if (key !== "") return null;
  }
  if (frequency === null || !FREQUENCIES.has(frequency)) return null;
  rule.frequency = frequency as Frequency;
  if (rule.byDay && rule.frequency !== "WEEKLY") return null;
  return rule;
}

// Candidate starts in ascending order, the event's own start first, ending before
// `horizon`. Wall-clock arithmetic, so a daylight-saving change keeps the time of day.
function* candidates(start: Date, rule: Rule, horizon: Date): Generator<Date> {
  const [year, month, day] = [start.getFullYear(), start.getMonth(), start.getDate()];
  const at = (y: number, m: number, d: number) => {
    const date = new Date(start);
    date.setFullYear(y, m, d);
    return date;
  };
  const step = rule.interval;
  if (rule.frequency === "WEEKLY" && rule.byDay) {
    yield start;
    const offsets = [...new Set(rule.byDay.map((weekday) => (weekday - rule.weekStart + 7) % 7))].sort((a, b) => a - b);
    const firstOfWeek = day - ((start.getDay() - rule.weekStart + 7) % 7);
    for (let week = 0; ; week += step) {
      for (const offset of offsets) {
        const candidate = at(year, month, firstOfWeek + week * 7 + offset);
        if (candidate >= horizon) return;
        if (candidate > start) yield candidate;
      }
    }
  }
  for (let index = 0; ; index += step) {
    let candidate: Date;
    if (rule.frequency === "DAILY") candidate = at(year, month, day + index);
    else if (rule.frequency === "WEEKLY") candidate = at(year, month, day + index * 7);
    else if (rule.frequency === "MONTHLY") candidate = at(year, month + index, 1);
    else candidate = at(year + index, month, 1);
    if (candidate >= horizon) return;
    if (rule.frequency === "MONTHLY" || rule.frequency === "YEARLY") {
      // A month without the start's day (the 31st, 29 February) has no occurrence.
      const wantedMonth = candidate.getMonth();
      candidate.setDate(day);
      if (candidate.getMonth() !== wantedMonth || candidate >= horizon) continue;
    }
    yield candidate;
  }
}

// The starts of a repeating event within one year of its first start.
function expand(start: Date, rule: Rule): Date[] {
  const horizon = new Date(start);
  horizon.setFullYear(start.getFullYear() + 1);
  const starts: Date[] = [];
  for (const candidate of candidates(start, rule, horizon)) {
    if (rule.until && ("day" in rule.until ? dayKey(candidate) > rule.until.day : candidate.getTime() > rule.until.moment)) break;
    starts.push(candidate);
    if (rule.count !== undefined && starts.length >= rule.count) break;
  }
  return starts;
}

// --- Events

export interface ImportedEvent {
  day: string;
  event: Omit<CalendarEvent, "id">;
}

export interface IcsImport {
  events: ImportedEvent[];
  // Repeating events whose rule this calendar cannot expand.
  skippedRules: number;
  // Events without a readable start.
  unreadable: number;
  // Some times were given with a time zone and were taken as local time.
  zonesTakenAsLocal: boolean;
  // There were more events than MAX_IMPORTED_EVENTS; the later ones were left out.
  isCut: boolean;
}

export type IcsReading = { ok: true; read: IcsImport } | { ok: false; message: string };

class Properties {
  constructor(private readonly lines: ContentLine[]) {}
  first(name: string): ContentLine | undefined {
    return this.lines.find((line) => line.name === name);
  }
  all(name: string): ContentLine[] {
    return this.lines.filter((line) => line.name === name);
  }
  text(name: string): string {
    const line = this.first(name);
    return line ? unescapeText(line.value) : "";
  }
}

function categoryFrom(properties: Properties): string {
  const names = properties.all("CATEGORIES").flatMap((line) => splitList(line.value).map((item) => unescapeText(item).trim().toLowerCase()));
  for (const name of names) {
    const found = eventCategories.find((category) => category.id === name || category.label.toLowerCase() === name);
    if (found) return found.id;
  }
  return DEFAULT_CATEGORY;
}

// Day keys of the dates listed in EXDATE lines.
function excludedDays(properties: Properties): Set<string> {
  const days = new Set<string>();
  for (const line of properties.all("EXDATE")) {
    for (const value of line.value.split(",")) {
      const moment = parseMoment(value, line.params);
      if (moment) days.add(dayKey(moment.date));
    }
  }
  return days;
}

function extraStarts(properties: Properties, start: Moment): Date[] {
  const starts: Date[] = [];
  for (const line of properties.all("RDATE")) {
    for (const value of line.value.split(",")) {
      const moment = parseMoment(value, line.params);
      if (!moment) continue;
      // A date alone repeats the event at its own time of day.
      if (moment.isDay && !start.isDay) moment.date.setHours(start.date.getHours(), start.date.getMinutes(), start.date.getSeconds());
      starts.push(moment.date);
    }
  }
  return starts;
}

interface ReadVevent {
  uid?: string;
  // Set on a changed occurrence of a repeating event: the day of the occurrence it replaces.
  replacesDay?: string;
  isCancelled: boolean;
  properties: Properties;
}

function readVevent(lines: ContentLine[]): ReadVevent {
  const properties = new Properties(lines);
  const uidLine = properties.first("UID");
  const uid = uidLine ? bounded(unescapeText(uidLine.value).trim(), UID_MAX_LENGTH) : "";
  const recurrence = properties.first("RECURRENCE-ID");
  const replaced = recurrence ? parseMoment(recurrence.value, recurrence.params) : null;
  return {
    uid: uid === "" ? undefined : uid,
    replacesDay: replaced ? dayKey(replaced.date) : undefined,
    isCancelled: properties.text("STATUS").trim().toUpperCase() === "CANCELLED",
    properties,
  };
}

type Occurrences = { ok: true; events: ImportedEvent[]; hadZone: boolean } | { ok: false; reason: "unreadable" | "rule" };

// The event's occurrences as stored events. An event ending on a later day ends at
// 23:59 of its first day; a whole-day event lasts from 00:00 to 23:59.
function occurrencesOf(vevent: ReadVevent, skipDays: ReadonlySet<string>, expandRule: boolean): Occurrences {
  const { properties } = vevent;
  const startLine = properties.first("DTSTART");
  const start = startLine ? parseMoment(startLine.value, startLine.params) : null;
  if (!start) return { ok: false, reason: "unreadable" };
  const endLine = properties.first("DTEND");
  const end = endLine ? parseMoment(endLine.value, endLine.params) : null;
  const durationLine = properties.first("DURATION");
  const duration = end ? end.date.getTime() - start.date.getTime() : durationLine ? parseDuration(durationLine.value) : null;
  const length = Math.max(0, duration ?? 0);

  let starts = [start.date];
  if (expandRule) {
    const ruleLines = properties.all("RRULE");
    if (ruleLines.length > 1) return { ok: false, reason: "rule" };
    if (ruleLines.length === 1) {
      const rule = parseRule(ruleLines[0].value);
      if (!rule) return { ok: false, reason: "rule" };
      starts = expand(start.date, rule);
    }
    const extra = extraStarts(properties, start);
    if (extra.length > 0) {
      const seen = new Set(starts.map((date) => date.getTime()));
      starts = [...starts, ...extra.filter((date) => !seen.has(date.getTime()))].sort((a, b) => a.getTime() - b.getTime());
    }
  }

  const fields = {
    title: storedText(properties.text("SUMMARY"), NAME_MAX_LENGTH) || "Untitled event",
    location: storedText(properties.text("LOCATION"), NAME_MAX_LENGTH),
    category: categoryFrom(properties),
    description: storedText(properties.text("DESCRIPTION"), NOTE_MAX_LENGTH),
    ...(vevent.uid === undefined ? {} : { uid: vevent.uid }),
  };
  const events: ImportedEvent[] = [];
  for (const date of starts) {
    const day = dayKey(date);
    if (skipDays.has(day)) continue;
    const startTime = start.isDay ? "00:00" : clockTime(date);
    const ends = new Date(date.getTime() + length);
    const endTime = start.isDay || dayKey(ends) > day ? "23:59" : clockTime(ends);
    events.push({ day, event: { ...fields, startTime, endTime: endTime < startTime ? startTime : endTime } });
  }
  const hadZone = !start.isDay && (start.hadZone || Boolean(end?.hadZone));
  return { ok: true, events, hadZone };
}

// The VEVENTs directly inside the VCALENDAR, each as its content lines; other
// components (VTODO, VTIMEZONE, an event's VALARM) are passed over.
function vevents(lines: string[]): ContentLine[][] {
  const found: ContentLine[][] = [];
  const open: string[] = [];
  let current: ContentLine[] | null = null;
  for (const text of lines) {
    const line = parseLine(text);
    if (!line) continue;
    if (line.name === "BEGIN") {
      const component = line.value.trim().toUpperCase();
      open.push(component);
      if (component === "VEVENT" && open.length === 2 && open[0] === "VCALENDAR") current = [];
    } else if (line.name === "END") {
      const component = line.value.trim().toUpperCase();
      const index = open.lastIndexOf(component);
      if (index < 0) continue;
      // Only the VEVENT itself closes at depth 1; anything closing above it ends it too.
      if (current && index <= 1) {
        if (index === 1) found.push(current);
        current = null;
      }
      open.length = index;
    } else if (current && open.length === 2) current.push(line);
  }
  return found;
}

export function readIcs(text: string): IcsReading {
  const lines = unfold(text.replace(/^\uFEFF/, ""));
  const firstLine = lines.find((line) => line.trim() !== "");
  if (!firstLine || firstLine.trim().toUpperCase() !== "BEGIN:VCALENDAR") return { ok: false, message: NOT_ICALENDAR };
  const read = vevents(lines).map(readVevent);
  if (read.length === 0) return { ok: false, message: NO_EVENTS };

  // A changed or cancelled occurrence stands in for the repeating event's occurrence that day.
  const replacedDays = new Map<string, Set<string>>();
  for (const vevent of read) {
    if (vevent.uid === undefined || vevent.replacesDay === undefined) continue;
    const days = replacedDays.get(vevent.uid) ?? new Set<string>();
    replacedDays.set(vevent.uid, days.add(vevent.replacesDay));
  }
  // The same event twice in one file: the later one counts.
  const lastOfUid = new Map<string, ReadVevent>();
  for (const vevent of read) if (vevent.uid !== undefined && vevent.replacesDay === undefined) lastOfUid.set(vevent.uid, vevent);

  const result: IcsImport = { events: [], skippedRules: 0, unreadable: 0, zonesTakenAsLocal: false, isCut: false };
  for (const vevent of read) {
    if (result.events.length >= MAX_IMPORTED_EVENTS) {
      result.isCut = true;
      break;
    }
    if (vevent.isCancelled) continue;
    const isChangedOccurrence = vevent.replacesDay !== undefined;
    if (!isChangedOccurrence && vevent.uid !== undefined && lastOfUid.get(vevent.uid) !== vevent) continue;
    const skipDays = !isChangedOccurrence && vevent.uid !== undefined ? (replacedDays.get(vevent.uid) ?? new Set<string>()) : new Set<string>();
    const occurrences = occurrencesOf(vevent, new Set([...skipDays, ...excludedDays(vevent.properties)]), !isChangedOccurrence);
    if (!occurrences.ok) {
      if (occurrences.reason === "rule") result.skippedRules++;
      else result.unreadable++;
      continue;
    }
    if (occurrences.hadZone && occurrences.events.length > 0) result.zonesTakenAsLocal = true;
    result.events.push(...occurrences.events);
  }
  if (result.events.length > MAX_IMPORTED_EVENTS) {
    result.isCut = true;
    result.events.length = MAX_IMPORTED_EVENTS;
  }
  return { ok: true, read: result };
}

const counted = (count: number, one: string, many: string) => `${count.toLocaleString("en-US")} ${count === 1 ? one : many}`;

// What an import tells the user: what came in and what did not.
export function importSummary(read: IcsImport): string {
  const parts: string[] = [];
  parts.push(read.events.length > 0 ? `Imported ${counted(read.events.length, "event", "events")}.` : "None of the file's events could be read.");
  if (read.skippedRules > 0) parts.push(`Skipped ${counted(read.skippedRules, "repeating event", "repeating events")} with a rule this calendar cannot expand.`);
  if (read.unreadable > 0) parts.push(`Skipped ${counted(read.unreadable, "event", "events")} without a readable start.`);
  if (read.isCut) parts.push(`Events beyond the first ${MAX_IMPORTED_EVENTS.toLocaleString("en-US")} were left out.`);
  if (read.zonesTakenAsLocal) parts.push("Times given with a time zone were taken as local time.");
  return parts.join(" ");
}
