import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import { customReminders, withCustom } from "../../core/notifications/remindersUpdate";
import type { AppSettings, CustomReminder } from "../../core/records/reminders";
import { isReminderEvent } from "./eventCategories";

// Ascending start time, compared as text; the sort is stable, so events starting
// together keep their order.
const byStartTime = (a: CalendarEvent, b: CalendarEvent) => (a.startTime < b.startTime ? -1 : a.startTime > b.startTime ? 1 : 0);

// Replaces the day's event with the same id, keeping fields this version does not
// set (an imported event's uid), or appends it; the day stays sorted.
export function withEventSaved(events: CalendarEvents, day: string, event: CalendarEvent): CalendarEvents {
  const list = events[day] ?? [];
  const isEdit = list.some((stored) => stored.id === event.id);
  const next = isEdit ? list.map((stored) => (stored.id === event.id ? { ...stored, ...event } : stored)) : [...list, event];
  return { ...events, [day]: next.sort(byStartTime) };
}

// A day left without events loses its key.
export function withEventDeleted(events: CalendarEvents, day: string, id: number): CalendarEvents {
  const list = events[day];
  if (!list) return events;
  const left = list.filter((event) => event.id !== id);
  const { [day]: _removed, ...others } = events;
  return left.length === 0 ? others : { ...others, [day]: left };
}

// The UID an event is exported under; an exported event imported back finds itself by it.
export const eventUid = (event: CalendarEvent) => event.uid ?? `${event.id}@fenruda`;

const answersToOneOf = (event: CalendarEvent, uids: ReadonlySet<string>) =>
  (event.uid !== undefined && uids.has(event.uid)) || uids.has(`${event.id}@fenruda`);

export interface PlacedEvent {
  day: string;
  event: CalendarEvent;
}

// Every stored event that answers to one of the imported UIDs is replaced; the rest
// are added. Returns the ids of the replaced events, whose reminders must go.
export function withEventsImported(events: CalendarEvents, imported: readonly PlacedEvent[]): { events: CalendarEvents; replacedIds: number[] } {
  const uids = new Set(imported.flatMap(({ event }) => (event.uid === undefined ? [] : [event.uid])));
  const replacedIds: number[] = [];
  const next: CalendarEvents = {};
  for (const [day, list] of Object.entries(events)) {
    const kept = list.filter((event) => {
      const isReplaced = answersToOneOf(event, uids);
      if (isReplaced) replacedIds.push(event.id);
      return !isReplaced;
    });
    if (kept.length > 0) next[day] = kept;
  }
  const touched = new Set<string>();
  for (const { day, event } of imported) {
    next[day] = [...(next[day] ?? []), event];
    touched.add(day);
  }
  for (const day of touched) next[day].sort(byStartTime);
  return { events: next, replacedIds };
}

export function eventReminder(day: string, event: CalendarEvent): CustomReminder {
  // The reminder lists key custom reminders by a number: the event's id is one no
  // reminder made in the settings (whole milliseconds) can have.
  return { id: event.id, text: event.title, time: event.startTime, enabled: true, calendarEventId: event.id, date: day };
}

// Drops the custom reminders made for these events; the settings themselves when there
// were none, so that nothing is written for nothing.
export function withoutEventReminders(settings: AppSettings, eventIds: readonly number[]): AppSettings {
  const ids = new Set(eventIds);
  const isLinked = (reminder: CustomReminder) => reminder.calendarEventId !== undefined && ids.has(reminder.calendarEventId);
  if (!customReminders(settings).some(isLinked)) return settings;
  return withCustom(settings, (list) => list.filter((reminder) => !isLinked(reminder)));
}

// The event's reminders after a save: the old ones go; a reminder event gets one, at
// its start time on its day.
export function withEventReminders(settings: AppSettings, placed: readonly PlacedEvent[], replacedIds: readonly number[] = []): AppSettings {
  const cleared = withoutEventReminders(settings, [...replacedIds, ...placed.map(({ event }) => event.id)]);
  const added = placed.filter(({ event }) => isReminderEvent(event)).map(({ day, event }) => eventReminder(day, event));
  return added.length === 0 ? cleared : withCustom(cleared, (list) => [...list, ...added]);
}
