// The only writer of the budget settings.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { rootRecord } from "../../core/store/rootRecords";
import { budgetFromDraft, type BudgetDraft } from "./budgetDraft";

export function saveBudget(draft: BudgetDraft): Outcome {
  const budget = budgetFromDraft(draft);
  if (budget === null) return refused("Please correct the figures marked in red.");
  // Fields another version may have added are kept.
  rootRecord("budgetSettings").set((current) => ({ ...current, ...budget }));
  return succeeded("Budget settings saved!");
}
