// Forms store numbers as typed, so a stored number may arrive as 75, "75" or "7,5".
// One reader serves every place; the policy says what missing or unreadable gives.
//   orZero       missing, empty or unreadable → 0
//   orNaN        missing or empty → 0 ("not set"); unreadable → NaN, shown as a dash
//   orUndefined  missing, empty, unreadable → undefined (the field is dropped)
export type NumberPolicy = "orZero" | "orNaN" | "orUndefined";

const DECIMAL = /^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/;

// A finite number from a number or a plain decimal text (point or comma); hex,
// exponents and non-finite values are not numbers a person typed.
function parsed(value: unknown): number | "missing" | "unreadable" {
  if (value === undefined || value === null) return "missing";
  if (typeof value === "number") return Number.isFinite(value) ? value : "unreadable";
  if (typeof value !== "string") return "unreadable";
  const text = value.trim();
  if (text === "") return "missing";
  if (!DECIMAL.test(text)) return "unreadable";
  const number = Number(text.replace(",", "."));
  return Number.isFinite(number) ? number : "unreadable";
}

export function readNumber(value: unknown, policy: "orZero" | "orNaN"): number;
export function readNumber(value: unknown, policy: "orUndefined"): number | undefined;
export function readNumber(value: unknown, policy: NumberPolicy): number | undefined {
  const result = parsed(value);
  if (typeof result === "number") return result;
  if (policy === "orUndefined") return undefined;
  if (policy === "orNaN" && result === "unreadable") return Number.NaN;
  return 0;
}

// With "orNaN": 0 means "not set"; NaN is set (and poisons the result, which views show as a dash).
export const isSet = (n: number) => n !== 0;
