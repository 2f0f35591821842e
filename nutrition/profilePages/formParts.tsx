import { useId, type ReactNode } from "react";
import type { NumberRange, TypedNumber } from "../../core/numbers/typedNumber";
import { NumberField } from "../../core/ui/NumberField";

export const inputClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800/70 px-3 py-2 text-white placeholder-gray-500 focus:border-teal-400 focus:outline-none";

interface FieldProps {
  label: string;
  value: string | number;
  onChange: (text: string) => void;
  type?: "text" | "number";
  maxLength?: number;
}

// The label doubles as the placeholder, so an emptied field still says what it holds.
export function Field({ label, value, onChange, type = "number", maxLength }: FieldProps) {
  return (
    <label className="block space-y-1">
      <span className="text-sm text-gray-400">{label}</span>
      <input
        type={type}
        inputMode={type === "number" ? "decimal" : undefined}
        className={inputClass}
        placeholder={label}
        maxLength={maxLength}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}

interface NumberFormFieldProps {
  label: string;
  // Exactly as typed.
  value: string;
  onChange: (text: string, parsed: TypedNumber) => void;
  range: NumberRange;
}

// A labelled number field; its refusal shows beneath it, outside the label, so the
// field's name stays the label alone.
export function NumberFormField({ label, value, onChange, range }: NumberFormFieldProps) {
  const id = useId();
  return (
    <div className="space-y-1">
      <label htmlFor={id} className="block text-sm text-gray-400">
        {label}
      </label>
      <NumberField id={id} value={value} onChange={onChange} range={range} placeholder={label} className={inputClass} />
    </div>
  );
}

export function CardTitle({ children }: { children: ReactNode }) {
  return <h3 className="mb-4 text-lg font-semibold">{children}</h3>;
}
