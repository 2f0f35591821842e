import type { MealTotals } from "../../core/meals/mealTotals";
import type { Goals } from "../../core/records/profile";

export interface MacroScores {
  protein: number;
  carbs: number;
  fat: number;
}

// 100 when the day's grams meet the goal, falling by the share missed or overshot; a goal
// that is not set (or not above 0) scores nothing rather than dividing by it.
export function macroScore(grams: number, goal: number | undefined): number {
  if (goal === undefined || !(goal > 0) || !Number.isFinite(grams)) return 0;
  return Math.max(0, 100 - (Math.abs(grams - goal) / goal) * 100);
}

export function dayMacroScores(totals: MealTotals, goals: Goals): MacroScores {
  return {
    protein: macroScore(totals.protein, goals.protein),
    carbs: macroScore(totals.carbs, goals.carbs),
    fat: macroScore(totals.fat, goals.fat),
  };
}

export type MacroShares = MacroScores;

// Shares of the grams (not of the energy) in per cent; fat takes what is left so the
// three always make 100. Nothing eaten splits evenly.
export function macroSplit(protein: number, carbs: number, fat: number): MacroShares {
  const grams = [protein, carbs, fat].map((value) => (Number.isNaN(value) ? 0 : Math.min(Number.MAX_VALUE, Math.max(0, value))));
  // Taken relative to the largest, so even sums too large to add keep their proportions.
  const largest = Math.max(...grams);
  if (!(largest > 0)) return { protein: 33.3, carbs: 33.3, fat: 100 - 33.3 - 33.3 };
  const [p, c, f] = grams.map((value) => value / largest);
  const sum = p + c + f;
  const proteinShare = (p / sum) * 100;
  const carbsShare = (c / sum) * 100;
  return { protein: proteinShare, carbs: carbsShare, fat: Math.max(0, 100 - proteinShare - carbsShare) };
}
