import { useState } from "react";
import { newEntryId } from "../../core/dayLog/logData";
import { showToast } from "../../core/notifications/messages";
import { mealTypes } from "../../core/records/foodLog";
import { Modal } from "../../core/ui/Modal";
import { NumberField } from "../../core/ui/NumberField";
import type { IncomingEntry } from "./addEntry";
import { hasQuickAddRefusal, QUICK_ADD_RANGES, quickAddEntry, type QuickAddFields } from "./quickAdd";

export interface QuickAddDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // Answers whether the entry was logged; a refused one is never confirmed.
  onAddMeal: (entry: IncomingEntry) => boolean;
}

const EMPTY: QuickAddFields = { calories: "", protein: "", carbs: "", fat: "" };

const FIELDS: ReadonlyArray<{ key: keyof QuickAddFields; placeholder: string }> = [
  { key: "calories", placeholder: "Calories*" },
  { key: "protein", placeholder: "Protein (g)" },
  { key: "carbs", placeholder: "Carbs (g)" },
  { key: "fat", placeholder: "Fat (g)" },
];

const input = "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

// Stays mounted while the food log is shown, so the meal type keeps the last choice.
export function QuickAddDialog({ isOpen, onClose, onAddMeal }: QuickAddDialogProps) {
  const [fields, setFields] = useState<QuickAddFields>(EMPTY);
  const [mealType, setMealType] = useState<string>("Snacks");

  const edit = (key: keyof QuickAddFields, text: string) => setFields((current) => ({ ...current, [key]: text }));

  const add = () => {
    const entry = quickAddEntry(fields, mealType, newEntryId());
    if (!entry) {
      showToast("Calories must be greater than 0.", "error");
      return;
    }
    if (!onAddMeal(entry)) return;
    showToast("Quick Add successful!", "success");
    setFields(EMPTY);
    onClose();
  };

  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Quick Add Calories & Macros">
      <div className="flex flex-col gap-3">
        <div className="grid grid-cols-2 gap-3">
          {FIELDS.map(({ key, placeholder }) => (
            <NumberField
              key={key}
              label={placeholder}
              placeholder={placeholder}
              value={fields[key]}
              range={QUICK_ADD_RANGES[key]}
              onChange={(text) => edit(key, text)}
              className={input}
            />
          ))}
        </div>
        <select aria-label="Meal type" value={mealType} onChange={(e) => setMealType(e.target.value)} className={input}>
          {mealTypes.map((type) => (
            <option key={type} value={type}>
              {type}
            </option>
          ))}
        </select>
        <button
          type="button"
          onClick={add}
          disabled={hasQuickAddRefusal(fields)}
          className="rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50"
        >
          Add to Log
        </button>
      </div>
    </Modal>
  );
}
