import { useEffect, useState } from "react";
import { Moon } from "lucide-react";
import { Card } from "../core/ui/Card";
import type { SleepEntry } from "../core/records/body";
import { formatFigure } from "../nutrition/metrics/bodyMetrics";

export interface SleepLogCardProps {
  entry: SleepEntry | undefined;
  // True when the night was stored; editing ends only then.
  onSaveSleep: (bedtime: string, wakeup: string) => boolean;
}

const timeField = "w-full rounded-lg border border-gray-600 bg-gray-800 px-2 py-1.5 text-gray-100 focus:border-teal-400 focus:outline-none [color-scheme:dark]";
const button = "flex-1 rounded-lg px-3 py-2 text-sm font-semibold transition-colors";

export function SleepLogCard({ entry, onSaveSleep }: SleepLogCardProps) {
  const storedBedtime = entry?.bedtime ?? "23:00";
  const storedWakeup = entry?.wakeup ?? "07:00";
  const [bedtime, setBedtime] = useState(storedBedtime);
  const [wakeup, setWakeup] = useState(storedWakeup);
  const [isEditing, setEditing] = useState(false);

  // Another day, or a new stored night, starts over from what is stored.
  useEffect(() => {
    setBedtime(storedBedtime);
    setWakeup(storedWakeup);
    setEditing(false);
  }, [storedBedtime, storedWakeup, entry?.duration]);

  const save = () => {
    if (onSaveSleep(bedtime, wakeup)) setEditing(false);
  };

  return (
    <Card aria-label="Sleep Log">
      <h3 className="mb-4 flex items-center gap-2 text-lg font-semibold">
        <Moon className="h-5 w-5 text-indigo-300" aria-hidden="true" />
        Sleep Log
      </h3>
      {entry && !isEditing ? (
        <div className="flex flex-col items-center gap-1">
          <p className="text-3xl font-bold text-indigo-200">{formatFigure(entry.duration, 1)} hours</p>
          <p className="text-sm text-gray-400">
            {entry.bedtime} - {entry.wakeup}
          </p>
          <button type="button" onClick={() => setEditing(true)} className={`${button} mt-3 w-full bg-gray-700 hover:bg-gray-600`}>
            Update
          </button>
        </div>
      ) : (
        <div className="flex flex-col gap-3">
          <div className="grid grid-cols-2 gap-3">
            <label className="flex flex-col gap-1 text-sm text-gray-300">
              Bedtime
              <input type="time" value={bedtime} onChange={(e) => setBedtime(e.target.value)} className={timeField} />
            </label>
            <label className="flex flex-col gap-1 text-sm text-gray-300">
              Wake-up
              <input type="time" value={wakeup} onChange={(e) => setWakeup(e.target.value)} className={timeField} />
            </label>
          </div>
          <div className="flex gap-2">
            {entry ? (
              <>
                <button
                  type="button"
                  onClick={() => {
                    setBedtime(storedBedtime);
                    setWakeup(storedWakeup);
                    setEditing(false);
                  }}
                  className={`${button} bg-gray-700 hover:bg-gray-600`}
                >
                  Cancel
                </button>
                <button type="button" onClick={save} className={`${button} bg-indigo-500 text-white hover:bg-indigo-400`}>
                  Save
                </button>
              </>
            ) : (
              <button type="button" onClick={save} className={`${button} bg-indigo-500 text-white hover:bg-indigo-400`}>
                Save Sleep
              </button>
            )}
          </div>
        </div>
      )}
    </Card>
  );
}
