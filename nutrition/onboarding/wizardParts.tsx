import { useId, type ReactNode } from "react";
import { Switch } from "../../core/ui/Switch";

export function StepHeading({ title, text, titleId }: { title: string; text?: string; titleId?: string }) {
  return (
    <header className="mb-6">
      <h2 id={titleId} className="text-2xl font-bold">
        {title}
      </h2>
      {text && <p className="mt-1 text-gray-400">{text}</p>}
    </header>
  );
}

// A question over its answer controls; the question names the group for assistive technology.
export function Question({ text, children }: { text: string; children: (labelId: string) => ReactNode }) {
  const labelId = useId();
  return (
    <div className="space-y-2">
      <p id={labelId} className="font-semibold text-gray-200">
        {text}
      </p>
      {children(labelId)}
    </div>
  );
}

interface OptionButtonsProps {
  labelId: string;
  options: ReadonlyArray<{ value: string; label: string }>;
  isChosen: (value: string) => boolean;
  onPress: (value: string) => void;
}

// One pressable button per option: a segmented bar for a single choice, chips for a set.
const OPTION_LOOKS = {
  segment: {
    group: "flex gap-1 rounded-xl bg-gray-800/60 p-1",
    button: "flex-1 rounded-lg px-3 py-2 font-semibold",
    chosen: "bg-teal-500 text-white",
    unchosen: "text-gray-300 hover:bg-white/10",
  },
  chip: {
    group: "flex flex-wrap gap-2",
    button: "rounded-full border px-3 py-1.5 text-sm",
    chosen: "border-teal-400 bg-teal-500/25 text-teal-100",
    unchosen: "border-gray-600 bg-gray-800/50 text-gray-300 hover:bg-white/10",
  },
};

function OptionButtons({ look, labelId, options, isChosen, onPress }: OptionButtonsProps & { look: keyof typeof OPTION_LOOKS }) {
  const classes = OPTION_LOOKS[look];
  return (
    <div role="group" aria-labelledby={labelId} className={classes.group}>
      {options.map(({ value, label }) => (
        <button
          key={value}
          type="button"
          aria-pressed={isChosen(value)}
          onClick={() => onPress(value)}
          className={`${classes.button} transition-colors ${isChosen(value) ? classes.chosen : classes.unchosen}`}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

export const SegmentButtons = (props: OptionButtonsProps) => <OptionButtons look="segment" {...props} />;
export const ToggleChips = (props: OptionButtonsProps) => <OptionButtons look="chip" {...props} />;

interface SliderProps {
  labelId: string;
  min: number;
  max: number;
  step: number;
  value: number;
  unit: string;
  onChange: (value: number) => void;
}

export function Slider({ labelId, min, max, step, value, unit, onChange }: SliderProps) {
  const shown = `${value} ${unit}`;
  return (
    <div className="flex items-center gap-4">
      <input
        type="range"
        aria-labelledby={labelId}
        aria-valuetext={shown}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onChange(Number(event.target.value))}
        className="flex-1 accent-teal-500"
      />
      <span className="w-20 text-right font-semibold text-teal-300">{shown}</span>
    </div>
  );
}

export function SwitchRow({ title, text, checked, onToggle }: { title: string; text: string; checked: boolean; onToggle: () => void }) {
  return (
    <div className="flex items-center justify-between gap-4 rounded-xl bg-gray-800/50 p-4">
      <div>
        <p className="font-semibold">{title}</p>
        <p className="text-sm text-gray-400">{text}</p>
      </div>
      <Switch checked={checked} onChange={onToggle} label={title} />
    </div>
  );
}
