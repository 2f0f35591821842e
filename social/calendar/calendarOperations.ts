// The only writer of the calendar, and of the custom reminders its reminder events
// make: both records change in the same step, so they are committed together.
import { informed, refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { BridgeError } from "../../core/platform/commands";
import { platform } from "../../core/platform";
import type { CalendarEvent, CalendarEvents } from "../../core/records/calendar";
import { rootRecord } from "../../core/store/rootRecords";
import { withEventDeleted, withEventReminders, withEventSaved, withEventsImported, withoutEventReminders, type PlacedEvent } from "./calendarTransforms";
import { draftProblem, eventFields, newEventId, PROBLEM_MESSAGES, END_BEFORE_START, type DraftProblem, type EventDraft } from "./eventDraft";
import { calendarToIcs, countEvents, importSummary, readIcs } from "./icalendar";

export const ICS_FILE_NAME = "fenruda-calendar.ics";
export const ICS_MAX_BYTES = 5 * 1024 * 1024;

// Either the save's outcome, or why the form cannot be saved (the dialog stays open).
export type SaveResult = { outcome: Outcome } | { problem: DraftProblem; message: string | null };

const takenIds = (events: CalendarEvents) => new Set(Object.values(events).flatMap((list) => list.map((event) => event.id)));

function store(events: CalendarEvents, placed: readonly PlacedEvent[], replacedIds: readonly number[] = []): void {
  rootRecord("calendarEvents").set(events);
  const settings = rootRecord("appSettings");
  const next = withEventReminders(settings.get(), placed, replacedIds);
  if (next !== settings.get()) settings.set(next);
}

// Saves the form for `day`: over the edited event (keeping its id), or as a new one.
export function saveEvent(day: string, draft: EventDraft, edited: CalendarEvent | null, now: number = Date.now()): SaveResult {
  const problem = draftProblem(draft);
  if (problem !== null) {
    if (problem === "endBeforeStart") console.warn(END_BEFORE_START);
    return { problem, message: PROBLEM_MESSAGES[problem] };
  }
  const events = rootRecord("calendarEvents").get();
  const id = edited?.id ?? newEventId(takenIds(events), now);
  const event: CalendarEvent = { id, ...eventFields(draft) };
  store(withEventSaved(events, day, event), [{ day, event }]);
  return { outcome: succeeded(edited ? "Event updated!" : "Event added!") };
}

export function deleteEvent(day: string, id: number): Outcome {
  rootRecord("calendarEvents").set((events) => withEventDeleted(events, day, id));
  const settings = rootRecord("appSettings");
  const next = withoutEventReminders(settings.get(), [id]);
  if (next !== settings.get()) settings.set(next);
  return succeeded("Event deleted!");
}

// Null when the user cancels the save dialog.
export async function exportCalendar(now: Date = new Date()): Promise<Outcome | null> {
  const events = rootRecord("calendarEvents").get();
  if (countEvents(events) === 0) return informed("There are no events to export.");
  try {
    const saved = await platform().files.saveText({ suggestedName: ICS_FILE_NAME, mimeType: "text/calendar", text: calendarToIcs(events, now) });
    return saved ? succeeded("Calendar exported!") : null;
  } catch (error) {
    console.error("Failed to export the calendar:", error);
    return refused("The calendar could not be saved.");
  }
}

// Null when the user cancels the file chooser. A file that cannot be read, is no
// iCalendar file or holds no event changes nothing.
export async function importCalendar(now: number = Date.now()): Promise<Outcome | null> {
  let text: string;
  try {
    const file = await platform().files.openText({ extensions: [".ics"], maxBytes: ICS_MAX_BYTES });
    if (file === null) return null;
    text = file.text;
  } catch (error) {
    console.error("Failed to read the calendar file:", error);
    return refused(error instanceof BridgeError && error.type === "refused" ? error.message : "The file could not be read.");
  }
  const reading = readIcs(text);
  if (!reading.ok) return refused(reading.message);
  const { read } = reading;
  if (read.events.length === 0) return refused(importSummary(read));

  const events = rootRecord("calendarEvents").get();
  const taken = takenIds(events);
  const placed = read.events.map(({ day, event }): PlacedEvent => {
    const id = newEventId(taken, now);
    taken.add(id);
    return { day, event: { id, ...event } };
  });
  const imported = withEventsImported(events, placed);
  store(imported.events, placed, imported.replacedIds);
  return succeeded(importSummary(read));
}
