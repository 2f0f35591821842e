import { Plus } from "lucide-react";
import { useState } from "react";
import { NumberField } from "../../core/ui/NumberField";
import { mainActionOf, statusLine, totalSeconds } from "./intervalModel";
import { IntervalSetRow } from "./IntervalSetRow";
import { INITIAL_DRAFT_TEXT, readDraft, REPS_RANGE, SECONDS_RANGE, type SetDraftText } from "./setDraft";
import { formatClockSeconds } from "./timeFormat";
import { clockDigits, clockPanel, greenButton, greyButton, redButton, tealButton } from "./timerStyles";
import { useIntervalTimer } from "./useIntervalTimer";

const MAIN_BUTTON_LOOK = { Start: greenButton, Pause: redButton, Restart: tealButton } as const;

const field =
  "w-16 rounded-lg border border-gray-600 bg-gray-800 px-2 py-1.5 text-center text-gray-100 focus:border-teal-400 focus:outline-none";
// The fields' wrappers dissolve into the panel's grid: the inputs sit on the first row and
// a refusal takes a whole row of its own below, so the row of fields keeps its shape.
const repsWrapper = "contents [&>input]:col-start-2 [&>input]:row-start-1 [&>span]:col-span-full [&>span]:row-start-2 [&>span]:text-center";
const secondsWrapper = "contents [&>input]:col-start-4 [&>input]:row-start-1 [&>span]:col-span-full [&>span]:row-start-3 [&>span]:text-center";

export function IntervalTimer({ onClose }: { onClose: () => void }) {
  const [state, actions] = useIntervalTimer();
  const [draft, setDraft] = useState<SetDraftText>(INITIAL_DRAFT_TEXT);
  const [expanded, setExpanded] = useState<ReadonlySet<number>>(new Set());
  const main = mainActionOf(state);

  const toggle = (id: number) =>
    setExpanded((ids) => {
      const next = new Set(ids);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  return (
    <div className="flex flex-col gap-4">
      <div className={clockPanel}>
        <p aria-live="polite" className="text-sm font-semibold tracking-wide text-teal-300">
          {statusLine(state)}
        </p>
        <span role="timer" aria-label="Time left" className={clockDigits}>
          {formatClockSeconds(state.remaining)}
        </span>
        <span className="text-xs text-gray-400">Total Time: {formatClockSeconds(totalSeconds(state.sets))}</span>
      </div>

      <ul aria-label="Sets" className="flex max-h-56 flex-col gap-2 overflow-y-auto pr-1">
        {state.sets.map((set, index) => (
          <IntervalSetRow
            key={set.id}
            set={set}
            position={index + 1}
            isExpanded={expanded.has(set.id)}
            onToggle={() => toggle(set.id)}
            onRemove={() => actions.removeSet(set.id)}
          />
        ))}
      </ul>

      <div className="grid grid-cols-[1fr_auto_auto_auto_auto_auto_1fr] items-center gap-x-2 gap-y-1 rounded-xl border border-gray-700/70 bg-gray-950/80 p-3 text-gray-300">
        <NumberField
          label="Reps"
          value={draft.reps}
          range={REPS_RANGE}
          onChange={(reps) => setDraft((d) => ({ ...d, reps }))}
          className={field}
          wrapperClassName={repsWrapper}
        />
        <span className="col-start-3 row-start-1">x</span>
        <NumberField
          label="Seconds"
          value={draft.duration}
          range={SECONDS_RANGE}
          onChange={(duration) => setDraft((d) => ({ ...d, duration }))}
          className={field}
          wrapperClassName={secondsWrapper}
        />
        <span className="col-start-5 row-start-1">s</span>
        <button type="button" aria-label="Add set" onClick={() => actions.addSet(readDraft(draft))} className={`${tealButton} col-start-6 row-start-1 px-3 py-1.5`}>
          <Plus aria-hidden="true" className="h-5 w-5" />
        </button>
      </div>

      <div className="grid grid-cols-2 gap-3">
        <button type="button" onClick={actions.pressMain} disabled={main.disabled} className={MAIN_BUTTON_LOOK[main.label]}>
          {main.label}
        </button>
        <button type="button" onClick={actions.reset} className={greyButton}>
          Reset
        </button>
      </div>
      <button type="button" onClick={onClose} className={`${greyButton} w-full`}>
        Close
      </button>
    </div>
  );
}
