// What a person typed into a number field, read strictly: a plain decimal with a
// point or a comma. Hex, exponents and non-finite values are refused rather than
// guessed at, so a slip of the keyboard never becomes a stored figure.
export interface NumberRange {
  min: number;
  max: number;
  // Noun phrase used in the refusal ("grams" → "Enter grams from 0 to 5,000.").
  label?: string;
  // Empty is then a valid "no value"; the field shows no refusal for it.
  allowEmpty?: boolean;
  whole?: boolean;
}

export type TypedNumberRefusal = "empty" | "notANumber" | "outOfRange";

export type TypedNumber =
  | { ok: true; value: number }
  | { ok: false; reason: TypedNumberRefusal; message: string };

const DECIMAL = /^-?(\d+([.,]\d*)?|[.,]\d+)$/;

// Built once: a form checks its numbers on every render, and each toLocaleString builds a format.
const figure = new Intl.NumberFormat("en-US", { maximumFractionDigits: 2 });
const shown = (n: number) => figure.format(n);

export function rangeMessage(range: NumberRange): string {
  const what = range.label ?? (range.whole ? "a whole number" : "a number");
  return `Enter ${what} from ${shown(range.min)} to ${shown(range.max)}.`;
}

export function parseTypedNumber(text: string, range: NumberRange): TypedNumber {
  const trimmed = text.trim();
  const message = rangeMessage(range);
  if (trimmed === "") return { ok: false, reason: "empty", message };
  if (!DECIMAL.test(trimmed)) return { ok: false, reason: "notANumber", message };
  const value = Number(trimmed.replace(",", "."));
  if (!Number.isFinite(value)) return { ok: false, reason: "notANumber", message };
  const fits = value >= range.min && value <= range.max && (!range.whole || Number.isInteger(value));
  // -0 is stored as 0 so it never shows as "-0".
  return fits ? { ok: true, value: value === 0 ? 0 : value } : { ok: false, reason: "outOfRange", message };
}

// The refusal to show beside the field, if any; an allowed empty field has none.
export function refusalOf(parsed: TypedNumber, range: NumberRange): string | undefined {
  if (parsed.ok) return undefined;
  if (parsed.reason === "empty" && range.allowEmpty) return undefined;
  return parsed.message;
}
