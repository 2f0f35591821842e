import { useId } from "react";
import { formatStopwatchTime } from "./timeFormat";
import { clockDigits, clockPanel, button, greenButton, greyButton, redButton } from "./timerStyles";
import { useStopwatch } from "./useStopwatch";

export function Stopwatch() {
  const [state, actions] = useStopwatch();
  const { laps, running } = state;
  const lapsHeading = useId();
  return (
    <div className="flex flex-col gap-4">
      <div className={clockPanel}>
        <span role="timer" aria-label="Stopwatch time" className={clockDigits}>
          {formatStopwatchTime(state.elapsed)}
        </span>
      </div>
      <div className="grid grid-cols-2 gap-3">
        <button type="button" onClick={actions.reset} className={greyButton}>
          Reset
        </button>
        <button
          type="button"
          onClick={actions.lap}
          disabled={!running}
          className={`${button} bg-blue-600 text-white hover:bg-blue-500 disabled:bg-gray-700 disabled:text-gray-400`}
        >
          Lap
        </button>
      </div>
      {running ? (
        <button type="button" onClick={actions.stop} className={`${redButton} w-full`}>
          Stop
        </button>
      ) : (
        <button type="button" onClick={actions.start} className={`${greenButton} w-full`}>
          Start
        </button>
      )}
      {laps.length > 0 && (
        <section aria-labelledby={lapsHeading} className="rounded-xl border border-gray-700/70 bg-gray-950/80 p-3">
          <h3 id={lapsHeading} className="mb-2 text-sm font-semibold text-gray-300">
            Laps
          </h3>
          <ol aria-label="Laps" className="max-h-48 overflow-y-auto pr-1">
            {laps.map((lap, index) => (
              <li key={lap.id} className="flex justify-between border-b border-gray-800 py-1.5 text-sm last:border-b-0">
                <span className="text-gray-400">Lap {laps.length - index}</span>
                <span className="font-mono text-gray-100 tabular-nums">{formatStopwatchTime(lap.time)}</span>
              </li>
            ))}
          </ol>
        </section>
      )}
    </div>
  );
}
