// Form fields are stored as typed, so a number may arrive as 75 or "75".
// Missing or empty counts as 0 (not set); text that is not a number gives NaN.
export function numberField(value: unknown): number {
  if (value === undefined || value === null) return 0;
  if (typeof value === "number") return value;
  if (typeof value === "string") return value.trim() === "" ? 0 : Number(value);
  return Number.NaN;
}

// 0 means "not set"; NaN is set (and poisons the result, which views show as a dash).
export const isSet = (n: number) => n !== 0;

// Rounds halves upward, without the binary error that turns 18.45 into 18.4499….
export function roundTo(value: number, decimals: number): number {
  const factor = 10 ** decimals;
  return Math.round(value * factor + 1e-9) / factor;
}
