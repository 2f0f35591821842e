// The month's spending against the monthly budget.
import { roundTo } from "../../core/numbers/roundTo";
import type { BudgetSettings } from "../../core/records/budget";

export const DEFAULT_WEEKLY_BUDGET = 200;
export const DEFAULT_MONTHLY_BUDGET = 800;

// A record written by another version may lack a figure.
export function budgetFigures(settings: BudgetSettings): { weekly: number; monthly: number } {
  return { weekly: settings.weekly ?? DEFAULT_WEEKLY_BUDGET, monthly: settings.monthly ?? DEFAULT_MONTHLY_BUDGET };
}

export interface BudgetProgress {
  // Share of the budget spent; 0 without a budget above 0.
  percent: number;
  // How far the ring is filled, 0 to 100.
  ringShare: number;
  // The ring and the amount turn red.
  isAboveBudget: boolean;
  // The message says "over" rather than "left".
  isOverspent: boolean;
  // Left to spend, or spent beyond the budget.
  difference: number;
}

// Compared in cents, so costs that add up to the budget exactly (0.1 + 0.2 …) are not a
// hair over it.
export function budgetProgress(monthTotal: number, monthly: number): BudgetProgress {
  const spent = roundTo(monthTotal, 2);
  const budget = roundTo(monthly, 2);
  const percent = budget > 0 ? (spent / budget) * 100 : 0;
  return {
    percent,
    ringShare: Math.min(100, Math.max(0, percent)),
    isAboveBudget: percent > 100,
    isOverspent: spent > budget,
    difference: Math.abs(budget - spent),
  };
}
