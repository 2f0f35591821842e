import { useState } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { NumberFormField } from "../profilePages/formParts";
import { BUDGET_RANGE, draftFromSettings, hasRefusedBudget, type BudgetDraft, type BudgetField } from "./budgetDraft";
import { saveBudget } from "./budgetOperations";

const FIELDS: ReadonlyArray<{ field: BudgetField; label: string }> = [
  { field: "weekly", label: "Weekly Budget (€)" },
  { field: "monthly", label: "Monthly Budget (€)" },
];

// The "Budget" section of the settings hub. The only writer of the budget is this panel,
// so the fields start from the stored figures and keep what is typed (an emptied field
// stays empty after saving, and stores 0).
export function BudgetSettingsPanel() {
  const settings = useRecordValue("budgetSettings");
  const [draft, setDraft] = useState<BudgetDraft>(() => draftFromSettings(settings));
  const isRefused = hasRefusedBudget(draft);

  return (
    <Card>
      <h3 className="mb-4 text-lg font-semibold">Food Budget</h3>
      <div className="grid gap-4 sm:grid-cols-2">
        {FIELDS.map(({ field, label }) => (
          <NumberFormField
            key={field}
            label={label}
            range={BUDGET_RANGE}
            value={draft[field]}
            onChange={(text) => setDraft((current) => ({ ...current, [field]: text }))}
          />
        ))}
      </div>
      <button
        type="button"
        disabled={isRefused}
        onClick={() => showOutcome(saveBudget(draft))}
        className="mt-6 w-full rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50"
      >
        Save Budget
      </button>
    </Card>
  );
}
