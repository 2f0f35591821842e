import { useState } from "react";
import { Loader2, Sparkles } from "lucide-react";
import { showToast } from "../../core/notifications/messages";
import { showOutcome } from "../../core/notifications/outcome";
import type { WorkoutPlan } from "../../core/records/workouts";
import { Modal } from "../../core/ui/Modal";
import { NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { useAiGenerationClient, useErrorToast } from "../../ai/client/useAiGenerationClient";
import { saveAiPlan } from "./planOperations";
import { AI_PLAN_INSTRUCTION, PLAN_FORMAT_MESSAGE, planReply } from "./planReply";
import { PlanSchedule } from "./PlanSchedule";
import { storedAiPlan } from "./planTransforms";
import { fieldClass, greyButtonClass, purpleButtonClass, tealButtonClass } from "./planStyles";

export interface AiPlanDialogProps {
  isOpen: boolean;
  onClose: () => void;
}

export function AiPlanDialog({ isOpen, onClose }: AiPlanDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Generate Plan with AI" size="lg">
      {/* Mounted only while open: closing drops the description and the preview. */}
      {isOpen && <AiPlanSteps onClose={onClose} />}
    </Modal>
  );
}

function AiPlanSteps({ onClose }: { onClose: () => void }) {
  const client = useAiGenerationClient(AI_PLAN_INSTRUCTION);
  useErrorToast(client);
  const [description, setDescription] = useState("");
  const [preview, setPreview] = useState<WorkoutPlan | null>(null);

  const generate = async () => {
    if (description.trim() === "") {
      showToast("Please describe the plan you want.", "error");
      return;
    }
    const reply = await client.generateContent(description);
    // Null after a failure (already shown) or when the dialog closed meanwhile.
    if (reply === null) return;
    const plan = planReply(reply, Date.now());
    if (!plan) {
      console.error("Failed to parse AI plan:", reply);
      showToast(PLAN_FORMAT_MESSAGE, "error");
      return;
    }
    setPreview(plan);
  };

  const save = (plan: WorkoutPlan) => {
    showOutcome(saveAiPlan(plan));
    onClose();
  };

  if (preview) return <PlanPreview plan={preview} onBack={() => setPreview(null)} onSave={() => save(preview)} />;

  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-gray-300">
        Describe the kind of workout plan you need. Be specific for better results (e.g., "a 4-day upper/lower split for intermediate lifters focusing on
        strength").
      </p>
      <textarea
        aria-label="Plan description"
        rows={4}
        placeholder="e.g., A 3-day full body workout plan for a beginner"
        value={description}
        maxLength={NOTE_MAX_LENGTH}
        onChange={(e) => setDescription(e.target.value)}
        className={fieldClass}
      />
      <button type="button" onClick={generate} disabled={client.isLoading} aria-busy={client.isLoading} className={`${purpleButtonClass} w-full`}>
        {client.isLoading ? (
          <Loader2 data-testid="spinner" className="h-4 w-4 animate-spin" aria-hidden="true" />
        ) : (
          <Sparkles className="h-4 w-4" aria-hidden="true" />
        )}
        Generate Plan
      </button>
    </div>
  );
}

function PlanPreview({ plan, onBack, onSave }: { plan: WorkoutPlan; onBack: () => void; onSave: () => void }) {
  return (
    <div className="flex flex-col gap-4">
      <div>
        <h3 className="text-xl font-bold text-teal-300">{plan.name}</h3>
        <p className="mt-1 text-sm text-gray-300">{plan.description}</p>
      </div>
      <div className="max-h-[45vh] overflow-y-auto pr-1">
        {/* The schedule list shows stored texts; the preview reads exactly as the saved plan will. */}
        <PlanSchedule schedule={storedAiPlan(plan).schedule} />
      </div>
      <div className="flex gap-3">
        <button type="button" onClick={onBack} className={`${greyButtonClass} flex-1`}>
          Back
        </button>
        <button type="button" onClick={onSave} className={`${tealButtonClass} flex-1`}>
          Save Plan
        </button>
      </div>
    </div>
  );
}
