// The budget form: both figures as typed.
import { parseTypedNumber, refusalOf, type NumberRange } from "../../core/numbers/typedNumber";
import type { BudgetSettings } from "../../core/records/budget";
import { budgetFigures } from "./budgetProgress";

export interface BudgetDraft {
  weekly: string;
  monthly: string;
}

export type BudgetField = keyof BudgetDraft;

// An empty field is a budget of 0. A negative one is refused: the tracker divides by it.
export const BUDGET_RANGE: NumberRange = { min: 0, max: 1_000_000, label: "euros", allowEmpty: true };

export function draftFromSettings(settings: BudgetSettings): BudgetDraft {
  const { weekly, monthly } = budgetFigures(settings);
  return { weekly: String(weekly), monthly: String(monthly) };
}

export const hasRefusedBudget = (draft: BudgetDraft): boolean =>
  [draft.weekly, draft.monthly].some((text) => refusalOf(parseTypedNumber(text, BUDGET_RANGE), BUDGET_RANGE) !== undefined);

// Both figures, or null while either is refused.
export function budgetFromDraft(draft: BudgetDraft): Required<BudgetSettings> | null {
  const figure = (text: string) => {
    const parsed = parseTypedNumber(text, BUDGET_RANGE);
    if (parsed.ok) return parsed.value;
    return parsed.reason === "empty" ? 0 : null;
  };
  const weekly = figure(draft.weekly);
  const monthly = figure(draft.monthly);
  return weekly === null || monthly === null ? null : { weekly, monthly };
}
