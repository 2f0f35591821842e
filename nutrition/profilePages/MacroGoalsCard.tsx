import { useEffect, useState } from "react";
import { Check, Pencil, X } from "lucide-react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import type { Goals } from "../../core/records/profile";
import { Card } from "../../core/ui/Card";
import { formatFigure } from "../metrics/bodyMetrics";
import { NumberFormField } from "./formParts";
import { MACRO_RANGE, macroDraftOf, macroFields, typedMacros, type MacroDraft, type MacroField } from "./profileDetails";
import { saveMacroGoals } from "./profileOperations";
import { CardHeader, IconButton, shownFigure, Tile } from "./profileParts";

const MACRO_LABELS: Record<MacroField, string> = { protein: "Protein", carbs: "Carbs", fat: "Fat" };

// The calorie goal itself is neither shown nor edited here: the TDEE tile is the profile's target.
export function MacroGoalsCard({ goals, calorieTarget }: { goals: Goals; calorieTarget: number | undefined }) {
  const [draft, setDraft] = useState<MacroDraft | null>(null);
  // Goals changed elsewhere replace what is being edited.
  useEffect(() => setDraft((current) => (current === null ? null : macroDraftOf(goals))), [goals]);

  const save = () => {
    if (draft === null) return;
    const outcome = saveMacroGoals(draft);
    showOutcome(outcome);
    if (!isRefused(outcome)) setDraft(null);
  };

  return (
    <Card>
      <CardHeader title="Calorie & Macro Goals">
        {draft === null ? (
          <IconButton icon={Pencil} label="Edit Goals" onClick={() => setDraft(macroDraftOf(goals))} />
        ) : (
          <>
            <IconButton icon={Check} label="Save Goals" tone="confirm" onClick={save} disabled={typedMacros(draft) === null} />
            <IconButton icon={X} label="Cancel" onClick={() => setDraft(null)} />
          </>
        )}
      </CardHeader>
      <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
        <Tile label="TDEE" value={formatFigure(calorieTarget)} unit="Kcal" />
        {macroFields.map((field) =>
          draft === null ? (
            <Tile key={field} label={MACRO_LABELS[field]} value={shownFigure(goals[field])} unit="g" />
          ) : (
            <NumberFormField
              key={field}
              label={`${MACRO_LABELS[field]} (g)`}
              value={draft[field]}
              range={MACRO_RANGE}
              onChange={(text) => setDraft({ ...draft, [field]: text })}
            />
          ),
        )}
      </div>
    </Card>
  );
}
