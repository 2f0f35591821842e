// How the recipes page writes figures.
import { roundTo } from "../../core/numbers/roundTo";
import { capitalise } from "../../core/util/capitalise";

interface Figures {
  calories?: number;
  protein?: number;
  carbs?: number;
  fat?: number;
}

// Two decimals, halves up; a missing or unreadable amount is €0.00.
export function euros(amount: number | undefined): string {
  const value = typeof amount === "number" && Number.isFinite(amount) ? amount : 0;
  return `€${roundTo(value, 2).toFixed(2)}`;
}

export const figuresLine = ({ calories, protein, carbs, fat }: Figures) =>
  `${calories ?? 0} kcal, P:${protein ?? 0}g C:${carbs ?? 0}g F:${fat ?? 0}g`;

export const recipeLine = (recipe: Figures & { cost?: number }) => `${figuresLine(recipe)}, ${euros(recipe.cost)}`;

export const tagLabel = capitalise;
