import { useState } from "react";
import { Lightbulb } from "lucide-react";
import { ExplainFoodDialog } from "../../ai/meals/ExplainFoodDialog";
import { useApiKeyStatus } from "../../ai/keys/apiKeyStore";
import type { AiSettings } from "../../core/records/ai";
import type { MealEntry } from "../../core/records/foodLog";
import { Modal } from "../../core/ui/Modal";
import { MacroRing } from "./MacroRing";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { formatMicronutrient, micronutrientLabels, presentMicronutrients } from "../micronutrients/micronutrientLabels";

export interface MealDetailDialogProps {
  // Open while an entry is given.
  meal: MealEntry | null;
  onClose: () => void;
  aiSettings?: AiSettings;
}

export function MealDetailDialog({ meal, onClose, aiSettings }: MealDetailDialogProps) {
  return (
    <Modal isOpen={meal !== null} onClose={onClose} title={unescapeHtml(meal?.name ?? "")}>
      {meal && <MealDetails meal={meal} aiSettings={aiSettings} />}
    </Modal>
  );
}

// Mounted while an entry is shown, so the explanation closes with it.
function MealDetails({ meal, aiSettings }: { meal: MealEntry; aiSettings?: AiSettings }) {
  const { isCurrentKeySet } = useApiKeyStatus();
  const [isExplainOpen, setExplainOpen] = useState(false);
  return (
    <div className="flex flex-col gap-6">
      <div className="text-center">
        <p className="text-5xl font-bold text-teal-300">{String(meal.calories)}</p>
        <p className="text-sm text-gray-400">Calories</p>
      </div>
      <MacroRing protein={meal.protein} carbs={meal.carbs} fat={meal.fat} />
      <dl className="grid grid-cols-3 gap-3 text-center">
        {[
          ["Sugar", `${String(meal.sugar ?? 0)} g`],
          ["Fiber", `${String(meal.fiber ?? 0)} g`],
          ["Sodium", `${String(meal.sodium ?? 0)} mg`],
        ].map(([label, value]) => (
          <div key={label} className="rounded-xl bg-gray-800/60 p-3">
            <dt className="text-xs text-gray-400">{label}</dt>
            <dd className="font-semibold">{value}</dd>
          </div>
        ))}
      </dl>
      <MicronutrientList meal={meal} />
      {isCurrentKeySet && (
        <button
          type="button"
          onClick={() => setExplainOpen(true)}
          className="flex items-center justify-center gap-2 rounded-lg bg-purple-500/20 px-4 py-2 font-semibold text-purple-200 transition-colors hover:bg-purple-500/30"
        >
          <Lightbulb className="h-5 w-5" />
          Ask AI to Explain This Food
        </button>
      )}
      <ExplainFoodDialog
        isOpen={isExplainOpen}
        onClose={() => setExplainOpen(false)}
        mealName={unescapeHtml(meal.name)}
        aiSettings={aiSettings}
      />
    </div>
  );
}

// Only the figures the entry carries: one it lacks is unknown, not 0.
function MicronutrientList({ meal }: { meal: MealEntry }) {
  const present = presentMicronutrients(meal.micronutrients);
  if (present.length === 0) return null;
  return (
    <section aria-label="Micronutrients">
      <h3 className="mb-2 text-sm font-semibold text-gray-300">Micronutrients</h3>
      <dl className="flex flex-col text-sm">
        {present.map(([key, value]) => (
          <div key={key} className="flex justify-between gap-3 border-b border-gray-700/40 py-1.5">
            <dt className="min-w-0 text-gray-400">{micronutrientLabels[key].label}</dt>
            <dd className="shrink-0 whitespace-nowrap font-medium">{formatMicronutrient(key, value)}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
