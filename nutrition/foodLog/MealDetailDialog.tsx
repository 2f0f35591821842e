import type { MealEntry } from "../../core/dayLog/logData";
import type { AiSettings } from "../../core/store/recordTypes";
import { Modal } from "../../core/ui/Modal";
import { MacroRing } from "./MacroRing";

export interface MealDetailDialogProps {
  // Open while an entry is given.
  meal: MealEntry | null;
  onClose: () => void;
  aiSettings?: AiSettings;
  showToast?: (message: string, type?: string) => void;
}

// The AI explanation button joins here once provider keys can be configured.
export function MealDetailDialog({ meal, onClose }: MealDetailDialogProps) {
  return (
    <Modal isOpen={meal !== null} onClose={onClose} title={meal?.name ?? ""}>
      {meal && (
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
        </div>
      )}
    </Modal>
  );
}
