import { useState } from "react";
import { Plus, X } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { WorkoutPlan } from "../../core/records/workouts";
import { Modal } from "../../core/ui/Modal";
import { NAME_MAX_LENGTH, NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { draftFromPlan, draftWithDayAdded, draftWithDayChanged, draftWithDayRemoved, emptyDraft, type DraftDay, type PlanDraft } from "./planDraft";
import { createPlan, updatePlan } from "./planOperations";
import { fieldClass, greyButtonClass, tealButtonClass } from "./planStyles";

export interface PlanEditorDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The plan to edit; null writes a new one.
  plan: WorkoutPlan | null;
}

export function PlanEditorDialog({ isOpen, onClose, plan }: PlanEditorDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={plan ? "Edit Workout Plan" : "Create Workout Plan"} size="2xl">
      {/* Mounted per opening (and per plan), so every opening starts from the plan or empty. */}
      {isOpen && <PlanEditorForm key={plan?.id ?? "new"} plan={plan} onClose={onClose} />}
    </Modal>
  );
}

function PlanEditorForm({ plan, onClose }: { plan: WorkoutPlan | null; onClose: () => void }) {
  const [draft, setDraft] = useState<PlanDraft>(() => (plan ? draftFromPlan(plan) : emptyDraft()));

  const edit = (changes: Partial<Pick<PlanDraft, "name" | "description">>) => setDraft((current) => ({ ...current, ...changes }));

  const save = () => {
    showOutcome(plan ? updatePlan(plan.id, draft) : createPlan(draft));
    onClose();
  };

  return (
    <div className="flex flex-col gap-4">
      <label className="flex flex-col gap-1 text-sm text-gray-300">
        Plan Name
        <input
          value={draft.name}
          maxLength={NAME_MAX_LENGTH}
          onChange={(e) => edit({ name: e.target.value })}
          className={fieldClass}
        />
      </label>
      <label className="flex flex-col gap-1 text-sm text-gray-300">
        Plan Description
        <textarea
          rows={2}
          value={draft.description}
          maxLength={NOTE_MAX_LENGTH}
          onChange={(e) => edit({ description: e.target.value })}
          className={fieldClass}
        />
      </label>
      <h3 className="text-lg font-semibold">Schedule</h3>
      <ol aria-label="Schedule days" className="flex max-h-[45vh] flex-col gap-3 overflow-y-auto pr-1">
        {draft.days.map((day) => (
          <DayBlock
            key={day.id}
            day={day}
            canRemove={draft.days.length > 1}
            onChange={(changes) => setDraft((current) => draftWithDayChanged(current, day.id, changes))}
            onRemove={() => setDraft((current) => draftWithDayRemoved(current, day.id))}
          />
        ))}
      </ol>
      <button type="button" onClick={() => setDraft((current) => draftWithDayAdded(current))} className={`${greyButtonClass} self-start`}>
        <Plus className="h-4 w-4" aria-hidden="true" />
        Add Day
      </button>
      <button type="button" onClick={save} className={tealButtonClass}>
        {plan ? "Save Changes" : "Create Plan"}
      </button>
    </div>
  );
}

interface DayBlockProps {
  day: DraftDay;
  // A plan keeps at least one day.
  canRemove: boolean;
  onChange: (changes: Partial<Pick<DraftDay, "focus" | "exercisesText">>) => void;
  onRemove: () => void;
}

function DayBlock({ day, canRemove, onChange, onRemove }: DayBlockProps) {
  return (
    <li aria-label={`Day ${day.day}`} className="flex flex-col gap-2 rounded-xl border border-gray-700 bg-gray-800/60 p-3">
      <div className="flex items-center justify-between">
        <h4 className="font-semibold text-teal-300">Day {day.day}</h4>
        {canRemove && (
          <button type="button" aria-label={`Remove day ${day.day}`} onClick={onRemove} className="rounded-full p-1 text-gray-400 hover:bg-white/10 hover:text-red-400">
            <X className="h-4 w-4" aria-hidden="true" />
          </button>
        )}
      </div>
      <input
        aria-label={`Focus of day ${day.day}`}
        placeholder="Focus (e.g., Chest Day)"
        value={day.focus}
        maxLength={NAME_MAX_LENGTH}
        onChange={(e) => onChange({ focus: e.target.value })}
        className={fieldClass}
      />
      <textarea
        aria-label={`Exercises of day ${day.day}`}
        placeholder="Exercises (one per line)"
        rows={4}
        value={day.exercisesText}
        maxLength={NOTE_MAX_LENGTH}
        onChange={(e) => onChange({ exercisesText: e.target.value })}
        className={fieldClass}
      />
    </li>
  );
}
