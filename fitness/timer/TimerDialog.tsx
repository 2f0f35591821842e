import { useId, useState } from "react";
import type { WindowProps } from "../../core/shell/shellParts";
import { Modal } from "../../core/ui/Modal";
import { IntervalTimer } from "./IntervalTimer";
import { Stopwatch } from "./Stopwatch";

type TimerTab = "stopwatch" | "interval";

const TABS: ReadonlyArray<{ key: TimerTab; label: string }> = [
  { key: "stopwatch", label: "Stopwatch" },
  { key: "interval", label: "Interval Timer" },
];

// Stays mounted for the whole run, so the chosen tab is kept; the tools themselves are
// drawn only while shown, so closing the window or switching tabs starts them afresh.
export function TimerDialog({ isOpen, onClose }: WindowProps) {
  const [tab, setTab] = useState<TimerTab>("stopwatch");
  const panelId = useId();
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Timer">
      <div role="tablist" aria-label="Timer tools" className="mb-4 grid grid-cols-2 gap-2 rounded-xl bg-gray-800/60 p-1">
        {TABS.map(({ key, label }) => (
          <button
            key={key}
            type="button"
            role="tab"
            aria-selected={tab === key}
            aria-controls={panelId}
            onClick={() => setTab(key)}
            className={`rounded-lg px-3 py-2 text-sm font-semibold transition-colors ${
              tab === key ? "bg-teal-500 text-gray-900" : "text-gray-300 hover:bg-gray-700"
            }`}
          >
            {label}
          </button>
        ))}
      </div>
      <div role="tabpanel" id={panelId} aria-label={TABS.find((t) => t.key === tab)?.label}>
        {tab === "stopwatch" ? <Stopwatch /> : <IntervalTimer onClose={onClose} />}
      </div>
    </Modal>
  );
}
