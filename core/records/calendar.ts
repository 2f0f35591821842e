import { dayReader, listReader, numberOr, optionalText, textOr, withFields, type RecordSpec } from "./recordSpec";

// One event; the day it belongs to is the key it is filed under.
export interface CalendarEvent {
  // Kept when edited; an event without one is numbered by its position in the day.
  id: number;
  title: string;
  // "HH:MM", 24-hour clock; the end is not earlier than the start.
  startTime: string;
  endTime: string;
  location?: string;
  // A category id: personal, work, fitness, health, social or reminder.
  category: string;
  description?: string;
  // The UID of the iCalendar event it was imported from; a later import of the same
  // UID replaces it.
  uid?: string;
}

// Each day's events sorted by start time; a day without events has no key.
export type CalendarEvents = Record<string, CalendarEvent[]>;

const readEvents = listReader(
  (stored, index): CalendarEvent =>
    withFields(stored, {
      id: numberOr(stored.id, index),
      title: textOr(stored.title, ""),
      startTime: textOr(stored.startTime, ""),
      endTime: textOr(stored.endTime, ""),
      location: optionalText(stored.location),
      // What the event form starts with.
      category: textOr(stored.category, "personal"),
      description: optionalText(stored.description),
      uid: optionalText(stored.uid),
    }),
);

export const calendarEventsRecord: RecordSpec<CalendarEvents> = {
  defaultValue: () => ({}),
  read: dayReader((day) => (Array.isArray(day) ? readEvents(day) : undefined)),
  byDay: true,
};
