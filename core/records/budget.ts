import { objectReader, optionalNumber, withFields, type RecordSpec } from "./recordSpec";

// Weekly and monthly food budget in euros. A record written by another version may
// lack a field; readers supply their own fallback.
export interface BudgetSettings {
  weekly?: number;
  monthly?: number;
}

const defaultBudgetSettings = (): BudgetSettings => ({ weekly: 200, monthly: 800 });

export const budgetSettingsRecord: RecordSpec<BudgetSettings> = {
  defaultValue: defaultBudgetSettings,
  read: objectReader(defaultBudgetSettings, (stored) =>
    withFields(stored, { weekly: optionalNumber(stored.weekly), monthly: optionalNumber(stored.monthly) }),
  ),
};
