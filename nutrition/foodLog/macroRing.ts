export const RING_RADIUS = 45;
export const RING_CIRCUMFERENCE = 2 * Math.PI * RING_RADIUS;

export interface MacroArc {
  key: "protein" | "carbs" | "fat";
  color: string;
  // Per cent of the energy from this macro.
  share: number;
  // Where the arc starts and how long it is, along the circumference from the top, clockwise.
  offset: number;
  length: number;
}

const MACROS = [
  { key: "protein", color: "#38BDF8", kcalPerGram: 4 },
  { key: "carbs", color: "#FB923C", kcalPerGram: 4 },
  { key: "fat", color: "#C084FC", kcalPerGram: 9 },
] as const;

export type Macros = Partial<Record<MacroArc["key"], number>>;

// A negative figure draws no arc.
const grams = (value: number | undefined) => (value !== undefined && value > 0 ? value : 0);

// Energy shares as consecutive arcs; null when the entry has no macro data.
export function macroArcs(entry: Macros): MacroArc[] | null {
  const kcal = MACROS.map((macro) => grams(entry[macro.key]) * macro.kcalPerGram);
  const total = kcal.reduce((sum, value) => sum + value, 0);
  if (total === 0) return null;
  let offset = 0;
  return MACROS.map((macro, i) => {
    const share = (kcal[i] / total) * 100;
    const length = (share / 100) * RING_CIRCUMFERENCE;
    const arc = { key: macro.key, color: macro.color, share, offset, length };
    offset += length;
    return arc;
  });
}
