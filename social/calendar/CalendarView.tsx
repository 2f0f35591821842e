import { useMemo, useState } from "react";
import { ChevronLeft, ChevronRight, Download, Upload } from "lucide-react";
import { showOutcome, type Outcome } from "../../core/notifications/outcome";
import type { CalendarEvent } from "../../core/records/calendar";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Card } from "../../core/ui/Card";
import { exportCalendar, importCalendar } from "./calendarOperations";
import { DayEventsDialog, dayDialogTitle } from "./DayEventsDialog";
import { gridDotColor } from "./eventCategories";
import { EventDialog, type EventDialogState } from "./EventDialog";
import { monthGrid, monthOf, monthTitle, shiftMonth, type DayCell } from "./monthGrid";

const WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"];
const SHOWN_EVENTS = 2;

const headerButtonClass =
  "flex items-center gap-2 rounded-lg bg-gray-700 px-3 py-2 text-sm font-semibold text-gray-100 transition-colors hover:bg-gray-600 disabled:cursor-not-allowed disabled:opacity-50";
const arrowClass = "rounded-full p-2 text-gray-300 transition-colors hover:bg-white/10 hover:text-white";

export function CalendarView({ viewKey }: ViewProps) {
  const events = useRecordValue("calendarEvents");
  const [shown, setShown] = useState(() => monthOf(new Date()));
  const [openDay, setOpenDay] = useState<string | null>(null);
  const [editor, setEditor] = useState<EventDialogState>({ isOpen: false });
  const [isFileBusy, setFileBusy] = useState(false);
  const today = todayKey();
  const grid = useMemo(() => monthGrid(shown, events, today), [shown, events, today]);

  // One file dialog at a time; a cancelled one says nothing.
  const withFile = async (work: () => Promise<Outcome | null>) => {
    setFileBusy(true);
    try {
      const outcome = await work();
      if (outcome) showOutcome(outcome);
    } finally {
      setFileBusy(false);
    }
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex flex-wrap items-center justify-between gap-3">
        {/* Wide windows already show the view's title above it. */}
        <h2 className="text-3xl font-bold md:sr-only">Calendar</h2>
        <div className="ml-auto flex flex-wrap gap-2">
          <button type="button" disabled={isFileBusy} onClick={() => withFile(() => exportCalendar())} className={headerButtonClass}>
            <Download aria-hidden="true" className="h-4 w-4" />
            Export .ics
          </button>
          <button type="button" disabled={isFileBusy} onClick={() => withFile(() => importCalendar())} className={headerButtonClass}>
            <Upload aria-hidden="true" className="h-4 w-4" />
            Import .ics
          </button>
        </div>
      </div>
      <Card className="p-3">
        <div className="mb-4 flex items-center justify-between gap-2">
          <button type="button" aria-label="Previous month" onClick={() => setShown((month) => shiftMonth(month, -1))} className={arrowClass}>
            <ChevronLeft className="h-6 w-6" />
          </button>
          <h3 aria-live="polite" className="text-xl font-semibold">
            {monthTitle(shown)}
          </h3>
          <button type="button" aria-label="Next month" onClick={() => setShown((month) => shiftMonth(month, 1))} className={arrowClass}>
            <ChevronRight className="h-6 w-6" />
          </button>
        </div>
        <div aria-hidden="true" className="mb-1 grid grid-cols-7 gap-1 text-center text-xs font-semibold uppercase text-gray-400 sm:text-sm">
          {WEEKDAYS.map((weekday) => (
            <span key={weekday}>
              <span className="sm:hidden">{weekday[0]}</span>
              <span className="hidden sm:inline">{weekday}</span>
            </span>
          ))}
        </div>
        <ol aria-label={`Days of ${monthTitle(shown)}`} className="grid grid-cols-7 gap-1">
          {Array.from({ length: grid.blanks }, (_, index) => (
            <li key={`blank-${index}`} aria-hidden="true" data-blank />
          ))}
          {grid.days.map((cell) => (
            <li key={cell.key}>
              <DayButton cell={cell} onOpen={() => setOpenDay(cell.key)} />
            </li>
          ))}
        </ol>
      </Card>
      <DayEventsDialog
        day={openDay}
        events={openDay ? (events[openDay] ?? []) : []}
        onClose={() => setOpenDay(null)}
        onAdd={() => openDay && setEditor({ isOpen: true, day: openDay, event: null })}
        onEdit={(event) => openDay && setEditor({ isOpen: true, day: openDay, event })}
      />
      <EventDialog state={editor} onClose={() => setEditor({ isOpen: false })} />
    </section>
  );
}

const eventCount = (count: number) => (count === 0 ? "" : `, ${count} ${count === 1 ? "event" : "events"}`);

function DayButton({ cell, onOpen }: { cell: DayCell; onOpen: () => void }) {
  const shownEvents = cell.events.slice(0, SHOWN_EVENTS);
  return (
    <button
      type="button"
      aria-label={`${dayDialogTitle(cell.key)}${eventCount(cell.events.length)}`}
      aria-current={cell.isToday ? "date" : undefined}
      onClick={onOpen}
      className={`flex h-20 w-full flex-col items-start overflow-hidden rounded-lg border p-1 text-left transition-colors sm:h-24 sm:p-1.5 ${
        cell.isToday ? "border-teal-400 bg-teal-400/10 hover:bg-teal-400/20" : "border-gray-700/60 bg-gray-800/40 hover:bg-gray-700/60"
      }`}
    >
      <span className={`text-sm font-semibold ${cell.isToday ? "text-teal-300" : "text-gray-200"}`}>{cell.day}</span>
      {shownEvents.map((event) => (
        <EventLine key={event.id} event={event} />
      ))}
      {cell.events.length > SHOWN_EVENTS && <span className="text-xs leading-none text-gray-400">...</span>}
    </button>
  );
}

// A dot, and the title where the window is wide enough for it.
function EventLine({ event }: { event: CalendarEvent }) {
  return (
    <span data-event-line className="flex w-full min-w-0 items-center gap-1 text-xs text-gray-300">
      <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: gridDotColor(event) }} />
      <span className="hidden truncate sm:inline">{unescapeHtml(event.title)}</span>
    </span>
  );
}
