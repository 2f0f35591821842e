import type { ReactNode } from "react";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { inputClass } from "./dialogStyles";
import type { NumberRange } from "../../core/numbers/typedNumber";
import { NumberField } from "../../core/ui/NumberField";
import { FIGURE_LABELS, type DraftFigures, type FigureKey } from "./draftFigures";

export interface DraftFieldsProps<D extends DraftFigures & { name: string }> {
  draft: D;
  onChange: (draft: D) => void;
  // Further number boxes after the four figures (the recipe's cost).
  children?: ReactNode;
}

// The name box and the number boxes of an estimate under review, taken as typed.
export function DraftFields<D extends DraftFigures & { name: string }>({ draft, onChange, children }: DraftFieldsProps<D>) {
  const setFigure = (key: FigureKey, text: string) => onChange({ ...draft, [key]: text });
  return (
    <div className="flex flex-col gap-3">
      <label className="flex flex-col gap-1 text-sm text-gray-300">
        Name
        <input type="text" maxLength={NAME_MAX_LENGTH} value={draft.name} onChange={(e) => onChange({ ...draft, name: e.target.value })} className={inputClass} />
      </label>
      <div className="grid grid-cols-2 gap-3">
        {FIGURE_LABELS.map(({ key, label, range }) => (
          <NumberBox key={key} label={label} range={range} value={draft[key]} onChange={(text) => setFigure(key, text)} />
        ))}
        {children}
      </div>
    </div>
  );
}

interface NumberBoxProps {
  label: string;
  range: NumberRange;
  value: string;
  onChange: (text: string) => void;
}

export function NumberBox({ label, range, value, onChange }: NumberBoxProps) {
  return (
    <div className="flex flex-col gap-1 text-sm text-gray-300">
      {label}
      <NumberField label={label} range={range} value={value} onChange={(text) => onChange(text)} className={inputClass} />
    </div>
  );
}
