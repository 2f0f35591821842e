import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";

// The review steps edit figures as typed text; they become numbers on the way out.

export interface DraftFigures {
  calories: string;
  protein: string;
  carbs: string;
  fat: string;
}

export type FigureKey = keyof DraftFigures;

const GRAMS: NumberRange = { min: 0, max: 1_000, label: "grams", allowEmpty: true };

// An emptied box counts as 0, as before; anything else must be a figure in range.
export const FIGURE_LABELS: ReadonlyArray<{ key: FigureKey; label: string; range: NumberRange }> = [
  { key: "calories", label: "Calories", range: { min: 0, max: 10_000, label: "kcal", allowEmpty: true } },
  { key: "protein", label: "Protein (g)", range: GRAMS },
  { key: "carbs", label: "Carbs (g)", range: GRAMS },
  { key: "fat", label: "Fat (g)", range: GRAMS },
];

export const COST_RANGE: NumberRange = { min: 0, max: 10_000, label: "euros", allowEmpty: true };

// Whether a figure typed under review cannot be taken as it stands.
export function isRefusedFigure(text: string, range: NumberRange): boolean {
  return refusalOf(parseTypedNumber(text, range), range) !== undefined;
}

export function hasRefusedFigure(draft: DraftFigures): boolean {
  return FIGURE_LABELS.some(({ key, range }) => isRefusedFigure(draft[key], range));
}

// A value that is not a (finite) number counts as 0; an empty box too.
export function toNumber(value: unknown): number {
  const number = Number(value);
  return Number.isFinite(number) ? number : 0;
}

export function figuresOf(values: { calories: unknown; protein: unknown; carbs: unknown; fat: unknown }): DraftFigures {
  return {
    calories: String(toNumber(values.calories)),
    protein: String(toNumber(values.protein)),
    carbs: String(toNumber(values.carbs)),
    fat: String(toNumber(values.fat)),
  };
}

export function numbersOf(figures: DraftFigures) {
  return {
    calories: toNumber(figures.calories),
    protein: toNumber(figures.protein),
    carbs: toNumber(figures.carbs),
    fat: toNumber(figures.fat),
  };
}

// The figures of a reply rounded to whole numbers (halves up), as the review shows them.
export function roundedFiguresOf(values: { calories: number; protein: number; carbs: number; fat: number }): DraftFigures {
  return figuresOf({
    calories: Math.round(values.calories),
    protein: Math.round(values.protein),
    carbs: Math.round(values.carbs),
    fat: Math.round(values.fat),
  });
}
