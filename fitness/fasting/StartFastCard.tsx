import { useState, type FormEvent } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import type { NumberRange } from "../../core/numbers/typedNumber";
import { Card } from "../../core/ui/Card";
import { NumberField } from "../../core/ui/NumberField";
import { startCustomFast, startPresetFast } from "./fastingOperations";
import { PRESET_EATING_HOURS, presetLabel } from "./fastingTransforms";

// Blank counts as 0, so it is no refusal of its own.
const HOURS: NumberRange = { min: 0, max: 24, whole: true, allowEmpty: true, label: "whole hours" };
// Minutes past 59 add up, so only a whole day bounds them.
const MINUTES: NumberRange = { min: 0, max: 1440, whole: true, allowEmpty: true, label: "whole minutes" };

const preset = "rounded-xl bg-teal-500/20 px-4 py-3 font-semibold text-teal-200 transition-colors hover:bg-teal-500/30";
const field = "w-20 rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-center text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";
// Wide enough that a refusal under a field stays readable.
const column = "flex w-28 flex-col items-center gap-1 text-center";
const start = "rounded-lg bg-teal-500 px-5 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400";

export function StartFastCard() {
  // Kept as typed, also when the duration is refused.
  const [hours, setHours] = useState("16");
  const [minutes, setMinutes] = useState("0");

  const startCustom = (event: FormEvent) => {
    event.preventDefault();
    showOutcome(startCustomFast(hours, minutes));
  };

  return (
    <Card>
      <h3 className="mb-4 text-lg font-semibold">Start a New Fast</h3>
      <div className="grid grid-cols-3 gap-3">
        {PRESET_EATING_HOURS.map((eatingHours) => (
          <button key={eatingHours} type="button" className={preset} onClick={() => showOutcome(startPresetFast(eatingHours))}>
            {`${presetLabel(eatingHours)} Fast`}
          </button>
        ))}
      </div>
      <hr className="my-6 border-gray-700" />
      <h4 className="mb-4 text-center font-semibold text-gray-300">Or, Create a Custom Fast</h4>
      <form className="flex flex-wrap items-start justify-center gap-x-2 gap-y-3" onSubmit={startCustom}>
        <NumberField
          value={hours}
          onChange={setHours}
          range={HOURS}
          label="Hours"
          placeholder="HH"
          className={field}
          wrapperClassName={column}
        />
        <span className="py-2 text-xl font-bold" aria-hidden="true">
          :
        </span>
        <NumberField
          value={minutes}
          onChange={setMinutes}
          range={MINUTES}
          label="Minutes"
          placeholder="MM"
          className={field}
          wrapperClassName={column}
        />
        <button type="submit" className={start}>
          Start
        </button>
      </form>
    </Card>
  );
}
