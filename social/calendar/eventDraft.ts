import type { CalendarEvent } from "../../core/records/calendar";
import { escapeHtml, unescapeHtml } from "../../core/store/escapeHtml";
import { NAME_MAX_LENGTH, NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { DEFAULT_CATEGORY } from "./eventCategories";

// The event form as typed; texts unescaped.
export interface EventDraft {
  title: string;
  startTime: string;
  endTime: string;
  location: string;
  category: string;
  description: string;
}

export const emptyEventDraft = (): EventDraft => ({
  title: "",
  startTime: "12:00",
  endTime: "13:00",
  location: "",
  category: DEFAULT_CATEGORY,
  description: "",
});

export function draftOfEvent(event: CalendarEvent): EventDraft {
  return {
    title: unescapeHtml(event.title),
    startTime: event.startTime,
    endTime: event.endTime,
    location: unescapeHtml(event.location ?? ""),
    category: event.category,
    description: unescapeHtml(event.description ?? ""),
  };
}

export const END_BEFORE_START = "End time cannot be earlier than start time.";
export const NOT_A_TIME = "Enter both times as hours and minutes (HH:MM).";

export type DraftProblem = "blankTitle" | "notATime" | "endBeforeStart";

// What the form shows under its fields for each problem; a blank title shows nothing.
export const PROBLEM_MESSAGES: Record<DraftProblem, string | null> = {
  blankTitle: null,
  notATime: NOT_A_TIME,
  endBeforeStart: END_BEFORE_START,
};

// Two-digit hours of the 24-hour clock and minutes, so that comparing as text orders them.
export const isClockTime = (text: string) => /^([01]\d|2[0-3]):[0-5]\d$/.test(text);

export function draftProblem(draft: EventDraft): DraftProblem | null {
  if (draft.title.trim() === "") return "blankTitle";
  if (!isClockTime(draft.startTime) || !isClockTime(draft.endTime)) return "notATime";
  if (draft.endTime < draft.startTime) return "endBeforeStart";
  return null;
}

// At most `max` characters, never cutting a character made of two UTF-16 units in half.
export function bounded(text: string, max: number): string {
  if (text.length <= max) return text;
  const points = Array.from(text);
  let kept = "";
  for (const point of points) {
    if (kept.length + point.length > max) break;
    kept += point;
  }
  return kept;
}

// The stored form of a text typed or imported: trimmed, bounded, escaped once.
export const storedText = (text: string, max: number) => escapeHtml(bounded(text.trim(), max)) as string;

export type EventFields = Omit<CalendarEvent, "id" | "uid">;

// The fields of a checked draft as they are stored.
export function eventFields(draft: EventDraft): EventFields {
  return {
    title: storedText(draft.title, NAME_MAX_LENGTH),
    startTime: draft.startTime,
    endTime: draft.endTime,
    location: storedText(draft.location, NAME_MAX_LENGTH),
    category: draft.category,
    description: storedText(draft.description, NOTE_MAX_LENGTH),
  };
}

// Milliseconds plus a random fraction. One already taken moves on to a later
// millisecond, so many events made at once (an import) still get ids of their own.
export function newEventId(taken: ReadonlySet<number>, now: number = Date.now(), random: () => number = Math.random): number {
  let id = now + random();
  for (let ms = now + 1; taken.has(id); ms++) id = ms + random();
  return id;
}
