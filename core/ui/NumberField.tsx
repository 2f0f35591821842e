import { useId, type KeyboardEvent } from "react";
import { parseTypedNumber, refusalOf, type NumberRange, type TypedNumber } from "../numbers/typedNumber";

export interface NumberFieldProps {
  // Exactly what the person typed; the field never rewrites it while editing.
  value: string;
  onChange: (text: string, parsed: TypedNumber) => void;
  range: NumberRange;
  // Accessible name when no <label htmlFor={id}> names the field.
  label?: string;
  id?: string;
  className?: string;
  wrapperClassName?: string;
  disabled?: boolean;
  placeholder?: string;
  autoFocus?: boolean;
  onKeyDown?: (event: KeyboardEvent<HTMLInputElement>) => void;
}

export function NumberField(props: NumberFieldProps) {
  const { value, onChange, range, label, id, className = "", wrapperClassName = "flex min-w-0 flex-col gap-1" } = props;
  const refusalId = useId();
  const refusal = refusalOf(parseTypedNumber(value, range), range);
  return (
    <span className={wrapperClassName}>
      <input
        id={id}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        value={value}
        aria-label={label}
        aria-invalid={refusal !== undefined}
        aria-describedby={refusal === undefined ? undefined : refusalId}
        disabled={props.disabled}
        placeholder={props.placeholder}
        autoFocus={props.autoFocus}
        onKeyDown={props.onKeyDown}
        onChange={(event) => onChange(event.target.value, parseTypedNumber(event.target.value, range))}
        // A refused figure is outlined whatever border the form gives its fields.
        className={`${className} aria-[invalid=true]:border-red-400`}
      />
      {refusal !== undefined && (
        <span id={refusalId} aria-live="polite" className="text-xs text-red-400">
          {refusal}
        </span>
      )}
    </span>
  );
}
