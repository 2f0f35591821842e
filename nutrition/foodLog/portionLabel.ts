import { roundTo } from "../../core/numbers/roundTo";
import type { Portion } from "../catalogue/catalogueItem";

// Household measures come as .5, .25, .333, .167...: shown as the fractions a recipe
// would print ("½ cup"), others as a plain number of at most three decimals.
const FRACTIONS: ReadonlyArray<[number, string]> = [
  [1 / 8, "⅛"],
  [1 / 6, "⅙"],
  [1 / 5, "⅕"],
  [1 / 4, "¼"],
  [1 / 3, "⅓"],
  [1 / 2, "½"],
  [2 / 3, "⅔"],
  [3 / 4, "¾"],
];
// .33 and .67 are thirds too; .3 is not.
const CLOSE_ENOUGH = 0.005;

export function portionAmount(amount: number): string {
  const whole = Math.floor(amount);
  const rest = amount - whole;
  if (rest < 1e-9) return String(whole);
  const fraction = FRACTIONS.find(([value]) => Math.abs(rest - value) < CLOSE_ENOUGH);
  if (fraction) return whole > 0 ? `${whole}${fraction[1]}` : fraction[1];
  return String(roundTo(amount, 3));
}

// "1 cup, sliced (110 g)"
export function portionLabel(portion: Portion): string {
  return `${portionAmount(portion.amount)} ${portion.description} (${String(roundTo(portion.grams, 1))} g)`;
}
