import { useId, useState } from "react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { Modal } from "../../core/ui/Modal";
import { NumberField } from "../../core/ui/NumberField";
import { emptyFitnessFields, FITNESS_RANGES, isDigitsOnly, type FitnessField, type FitnessFields } from "./fitnessImport";
import { logFitnessImport } from "./workoutLogOperations";

export interface FitnessImportDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The day the figures are logged for.
  day: string;
}

interface RingField {
  field: FitnessField;
  label: string;
  placeholder: string;
  // The focus ring in the colour of the tracker's ring.
  ring: string;
}

const RING_FIELDS: readonly RingField[] = [
  { field: "move", label: "Move (kcal)", placeholder: "e.g., 550", ring: "focus:ring-red-500" },
  { field: "exercise", label: "Exercise (min)", placeholder: "e.g., 45", ring: "focus:ring-green-500" },
  { field: "stand", label: "Stand (Hours)", placeholder: "e.g., 12", ring: "focus:ring-blue-500" },
  { field: "steps", label: "Step Count", placeholder: "e.g., 8500", ring: "focus:ring-yellow-400" },
];

export function FitnessImportDialog({ isOpen, onClose, day }: FitnessImportDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Import Apple Fitness Data">
      <FitnessImportForm day={day} onClose={onClose} />
    </Modal>
  );
}

// Mounted only while the dialog is open, so it opens with empty fields.
function FitnessImportForm({ day, onClose }: Omit<FitnessImportDialogProps, "isOpen">) {
  const idPrefix = useId();
  const [fields, setFields] = useState<FitnessFields>(emptyFitnessFields);

  const change = (field: FitnessField, text: string) => {
    if (isDigitsOnly(text)) setFields((current) => ({ ...current, [field]: text }));
  };

  const add = () => {
    const outcome = logFitnessImport(day, fields);
    showOutcome(outcome);
    if (isRefused(outcome)) return;
    setFields(emptyFitnessFields());
    onClose();
  };

  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-gray-300">Enter your activity data from your Apple Fitness rings and health app for the selected day.</p>
      <div className="grid grid-cols-2 gap-4">
        {RING_FIELDS.map(({ field, label, placeholder, ring }) => (
          <div key={field} className="flex flex-col gap-1">
            <label htmlFor={`${idPrefix}-${field}`} className="text-sm font-medium text-gray-300">
              {label}
            </label>
            <NumberField
              id={`${idPrefix}-${field}`}
              value={fields[field]}
              range={FITNESS_RANGES[field]}
              placeholder={placeholder}
              onChange={(text) => change(field, text)}
              className={`w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:outline-none focus:ring-2 ${ring}`}
            />
          </div>
        ))}
      </div>
      <button
        type="button"
        onClick={add}
        className="w-full rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400"
      >
        Add to Workouts
      </button>
    </div>
  );
}
