import type { ReactNode } from "react";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { inputClass } from "./dialogStyles";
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
        {FIGURE_LABELS.map(({ key, label }) => (
          <NumberBox key={key} label={label} value={draft[key]} onChange={(text) => setFigure(key, text)} />
        ))}
        {children}
      </div>
    </div>
  );
}

export function NumberBox({ label, value, onChange }: { label: string; value: string; onChange: (text: string) => void }) {
  return (
    <label className="flex flex-col gap-1 text-sm text-gray-300">
      {label}
      <input type="number" value={value} onChange={(e) => onChange(e.target.value)} className={inputClass} />
    </label>
  );
}
