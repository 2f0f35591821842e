import { CalendarDays, Pencil, Plus, Trash2 } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { CalendarEvent } from "../../core/records/calendar";
import { formatDate, parseDayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { deleteEvent } from "./calendarOperations";
import { categoryColor } from "./eventCategories";

export const dayDialogTitle = (day: string, locale?: string) =>
  formatDate(parseDayKey(day), locale, { weekday: "long", month: "long", day: "numeric" });

export interface DayEventsDialogProps {
  // The day shown, or null while closed.
  day: string | null;
  events: readonly CalendarEvent[];
  onClose: () => void;
  onAdd: () => void;
  onEdit: (event: CalendarEvent) => void;
}

export function DayEventsDialog({ day, events, onClose, onAdd, onEdit }: DayEventsDialogProps) {
  return (
    <Modal
      isOpen={day !== null}
      onClose={onClose}
      title={day ? dayDialogTitle(day) : ""}
      headerActions={
        <button type="button" aria-label="Add event" title="Add event" onClick={onAdd} className="rounded-full bg-teal-500 p-1.5 text-gray-900 transition-colors hover:bg-teal-400">
          <Plus className="h-5 w-5" />
        </button>
      }
    >
      {day !== null && events.length === 0 && (
        <div className="flex flex-col items-center gap-3 py-8 text-gray-400">
          <CalendarDays aria-hidden="true" className="h-12 w-12" />
          <p>No events for this day.</p>
        </div>
      )}
      {day !== null && events.length > 0 && (
        <ul aria-label="Events" className="flex max-h-[60vh] flex-col gap-3 overflow-y-auto pr-1">
          {events.map((event) => (
            <EventRow key={event.id} event={event} onEdit={() => onEdit(event)} onDelete={() => showOutcome(deleteEvent(day, event.id))} />
          ))}
        </ul>
      )}
    </Modal>
  );
}

function EventRow({ event, onEdit, onDelete }: { event: CalendarEvent; onEdit: () => void; onDelete: () => void }) {
  const title = unescapeHtml(event.title);
  return (
    <li className="flex items-start gap-3 rounded-xl bg-gray-800/60 p-3">
      <span aria-hidden="true" data-dot className="mt-1.5 h-3 w-3 shrink-0 rounded-full" style={{ backgroundColor: categoryColor(event.category) }} />
      <span className="flex shrink-0 flex-col items-center font-mono text-sm leading-tight text-gray-300">
        <span>{event.startTime}</span>
        <span aria-hidden="true" className="text-gray-500">
          |
        </span>
        <span>{event.endTime}</span>
      </span>
      <div className="min-w-0 flex-1">
        <p className="break-words font-bold text-gray-100">{title}</p>
        {event.location && <p className="break-words text-xs text-gray-400">{unescapeHtml(event.location)}</p>}
        {event.description && <p className="mt-1 whitespace-pre-line break-words text-sm text-gray-300">{unescapeHtml(event.description)}</p>}
      </div>
      <div className="flex shrink-0 gap-1">
        <button type="button" aria-label={`Edit ${title}`} title="Edit" onClick={onEdit} className="rounded-lg p-2 text-gray-400 transition-colors hover:bg-white/10 hover:text-white">
          <Pencil className="h-4 w-4" />
        </button>
        <button type="button" aria-label={`Delete ${title}`} title="Delete" onClick={onDelete} className="rounded-lg p-2 text-gray-400 transition-colors hover:bg-red-500/10 hover:text-red-400">
          <Trash2 className="h-4 w-4" />
        </button>
      </div>
    </li>
  );
}
