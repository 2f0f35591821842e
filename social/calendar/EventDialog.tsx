import { useId, useRef, useState } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import type { CalendarEvent } from "../../core/records/calendar";
import { Modal } from "../../core/ui/Modal";
import { NAME_MAX_LENGTH, NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { saveEvent } from "./calendarOperations";
import { eventCategories } from "./eventCategories";
import { draftOfEvent, emptyEventDraft, type EventDraft } from "./eventDraft";

export const fieldClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 [color-scheme:dark] focus:border-teal-400 focus:outline-none";

// Closed, or open for a day on a new event (null) or on one of its events.
export type EventDialogState = { isOpen: false } | { isOpen: true; day: string; event: CalendarEvent | null };

export function EventDialog({ state, onClose }: { state: EventDialogState; onClose: () => void }) {
  const event = state.isOpen ? state.event : null;
  return (
    <Modal isOpen={state.isOpen} onClose={onClose} title={event ? "Edit Event" : "Add Event"}>
      {/* Mounted afresh on each opening, so the fields start from the event or the defaults. */}
      {state.isOpen && <EventForm key={event?.id ?? "new"} day={state.day} event={event} onClose={onClose} />}
    </Modal>
  );
}

function EventForm({ day, event, onClose }: { day: string; event: CalendarEvent | null; onClose: () => void }) {
  const [draft, setDraft] = useState<EventDraft>(() => (event ? draftOfEvent(event) : emptyEventDraft()));
  const [problem, setProblem] = useState<string | null>(null);
  const titleField = useRef<HTMLInputElement>(null);
  const id = useId();
  const edit = (changes: Partial<EventDraft>) => {
    setDraft((current) => ({ ...current, ...changes }));
    setProblem(null);
  };

  // A refusal keeps the dialog open with everything typed.
  const save = () => {
    const result = saveEvent(day, draft, event);
    if ("outcome" in result) {
      showOutcome(result.outcome);
      onClose();
      return;
    }
    setProblem(result.message);
    if (result.problem === "blankTitle") titleField.current?.focus();
  };

  return (
    <form
      className="flex flex-col gap-4"
      onSubmit={(submitted) => {
        submitted.preventDefault();
        save();
      }}
    >
      <input
        ref={titleField}
        type="text"
        aria-label="Event Title"
        placeholder="Event Title"
        maxLength={NAME_MAX_LENGTH}
        value={draft.title}
        onChange={(change) => edit({ title: change.target.value })}
        className={fieldClass}
      />
      <div className="grid grid-cols-2 gap-3">
        <div className="flex min-w-0 flex-col gap-1">
          <label htmlFor={`${id}-from`} className="text-sm text-gray-300">
            From
          </label>
          <input id={`${id}-from`} type="time" value={draft.startTime} onChange={(change) => edit({ startTime: change.target.value })} className={fieldClass} />
        </div>
        <div className="flex min-w-0 flex-col gap-1">
          <label htmlFor={`${id}-to`} className="text-sm text-gray-300">
            To
          </label>
          <input id={`${id}-to`} type="time" value={draft.endTime} onChange={(change) => edit({ endTime: change.target.value })} className={fieldClass} />
        </div>
      </div>
      {problem && (
        <p role="alert" className="-mt-2 text-sm text-red-400">
          {problem}
        </p>
      )}
      <input
        type="text"
        aria-label="Location (optional)"
        placeholder="Location (optional)"
        maxLength={NAME_MAX_LENGTH}
        value={draft.location}
        onChange={(change) => edit({ location: change.target.value })}
        className={fieldClass}
      />
      <textarea
        aria-label="Description (optional)"
        placeholder="Description (optional)"
        maxLength={NOTE_MAX_LENGTH}
        rows={3}
        value={draft.description}
        onChange={(change) => edit({ description: change.target.value })}
        className={`${fieldClass} resize-y`}
      />
      <div role="radiogroup" aria-labelledby={`${id}-category`} className="flex flex-col gap-2">
        <span id={`${id}-category`} className="text-sm text-gray-300">
          Category
        </span>
        <div className="flex flex-wrap gap-2">
          {eventCategories.map((category) => {
            const isChosen = draft.category === category.id;
            return (
              <button
                key={category.id}
                type="button"
                role="radio"
                aria-checked={isChosen}
                onClick={() => edit({ category: category.id })}
                style={isChosen ? { backgroundColor: category.color } : undefined}
                className={`rounded-full px-3 py-1 text-sm font-medium transition-colors ${isChosen ? "text-white" : "bg-gray-700 text-gray-300 hover:bg-gray-600"}`}
              >
                {category.label}
              </button>
            );
          })}
        </div>
      </div>
      <button type="submit" className="w-full rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400">
        Save
      </button>
    </form>
  );
}
