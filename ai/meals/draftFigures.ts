// The review steps edit figures as typed text; they become numbers on the way out.

export interface DraftFigures {
  calories: string;
  protein: string;
  carbs: string;
  fat: string;
}

export type FigureKey = keyof DraftFigures;

export const FIGURE_LABELS: ReadonlyArray<{ key: FigureKey; label: string }> = [
  { key: "calories", label: "Calories" },
  { key: "protein", label: "Protein (g)" },
  { key: "carbs", label: "Carbs (g)" },
  { key: "fat", label: "Fat (g)" },
];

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
