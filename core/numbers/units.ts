import { readNumber } from "./readNumber";
import { roundTo } from "./roundTo";

// Records always keep kilograms and centimetres; imperial only changes what is shown and typed.
const KG_PER_LB = 0.45359237;
const CM_PER_IN = 2.54;

export const kgToLb = (kg: number) => kg / KG_PER_LB;
export const lbToKg = (lb: number) => lb * KG_PER_LB;
export const cmToIn = (cm: number) => cm / CM_PER_IN;
export const inToCm = (inches: number) => inches * CM_PER_IN;

export interface BodyUnit {
  word: string;
  // Stored figure → the figure shown in this unit.
  shown: (metric: number) => number;
  // Typed figure in this unit → the figure stored.
  metric: (shown: number) => number;
}

export interface BodyUnits {
  weight: BodyUnit;
  length: BodyUnit;
}

const same = (n: number) => n;

// Imperial figures are shown to 2 decimals and stored to 2 (kg) or 1 (cm) decimals, so a
// figure shown and saved again comes back as it was stored: 68 kg → 149.91 lbs → 68 kg.
const METRIC: BodyUnits = {
  weight: { word: "kg", shown: same, metric: same },
  length: { word: "cm", shown: same, metric: same },
};
const IMPERIAL: BodyUnits = {
  weight: { word: "lbs", shown: (kg) => roundTo(kgToLb(kg), 2), metric: (lb) => roundTo(lbToKg(lb), 2) },
  length: { word: "in", shown: (cm) => roundTo(cmToIn(cm), 2), metric: (inches) => roundTo(inToCm(inches), 1) },
};

export function bodyUnits(unitSystem: string | undefined): BodyUnits {
  return unitSystem === "imperial" ? IMPERIAL : METRIC;
}

// A range of stored figures in the shown unit (20–500 kg reads 44.09–1,102.31 lbs).
export function shownRange(unit: BodyUnit, min: number, max: number): { min: number; max: number } {
  return { min: unit.shown(min), max: unit.shown(max) };
}

// A stored figure as the text of a form field in the shown unit; not set is empty.
export const shownText = (metric: number | undefined, unit: BodyUnit) => (metric === undefined ? "" : String(unit.shown(metric)));

// A form field's text in the shown unit as the figure to store; empty or unreadable is not set.
export function storedFigure(text: string, unit: BodyUnit): number | undefined {
  const typed = readNumber(text, "orUndefined");
  return typed === undefined ? undefined : unit.metric(typed);
}
