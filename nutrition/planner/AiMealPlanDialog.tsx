import { useState } from "react";
import { useAiGenerationClient, useErrorToast } from "../../ai/client/useAiGenerationClient";
import { RequestButton } from "../../ai/meals/RequestButton";
import { showToast } from "../../core/notifications/messages";
import { isRefused, showOutcome, type Outcome } from "../../core/notifications/outcome";
import type { MealPlan } from "../../core/records/foodLog";
import { todayKey } from "../../core/store/dates";
import { Modal } from "../../core/ui/Modal";
import { NOTE_MAX_LENGTH } from "../../core/ui/textLimits";
import { MEAL_PLAN_INSTRUCTION, mealPlanRequest } from "./aiPlanRequest";
import { parseAiMealPlan } from "./aiPlanReply";
import { PlanPreview } from "./PlanPreview";
import { fieldClass, primaryButtonClass, secondaryButtonClass } from "./plannerStyles";

export const PARSE_FAILED = "Failed to parse the AI meal plan. The format might be incorrect.";
export const DESCRIBE_PLAN = "Please describe the meal plan you want.";

export interface AiMealPlanDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // Tells whether the days were taken; a refusal keeps the preview open.
  onImportPlan: (days: MealPlan) => Outcome;
}

export function AiMealPlanDialog({ isOpen, onClose, onImportPlan }: AiMealPlanDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Generate Meal Plan with AI" size="lg">
      {/* Mounted only while open: closing drops the description and the preview. */}
      {isOpen && <AiMealPlanSteps onClose={onClose} onImportPlan={onImportPlan} />}
    </Modal>
  );
}

function AiMealPlanSteps({ onClose, onImportPlan }: Omit<AiMealPlanDialogProps, "isOpen">) {
  const client = useAiGenerationClient(MEAL_PLAN_INSTRUCTION);
  useErrorToast(client);
  const [description, setDescription] = useState("");
  const [reply, setReply] = useState<string | null>(null);

  const generate = async () => {
    if (description.trim() === "") {
      showToast(DESCRIBE_PLAN, "error");
      return;
    }
    const text = await client.generateContent(mealPlanRequest(description, todayKey()));
    // Null after a failure (already shown) or when the dialog closed meanwhile.
    if (text !== null) setReply(text);
  };

  const importPlan = (text: string) => {
    let outcome: Outcome;
    try {
      outcome = onImportPlan(parseAiMealPlan(text));
    } catch (failure) {
      console.error("Failed to import AI meal plan:", failure);
      showToast(PARSE_FAILED, "error");
      return;
    }
    showOutcome(outcome);
    if (!isRefused(outcome)) onClose();
  };

  if (reply !== null) {
    return (
      <div className="flex flex-col gap-4">
        <h3 className="font-semibold">Generated Plan Preview:</h3>
        <PlanPreview reply={reply} />
        <div className="flex gap-3">
          <button type="button" onClick={() => setReply(null)} className={secondaryButtonClass}>
            Back
          </button>
          <button type="button" onClick={() => importPlan(reply)} className={primaryButtonClass}>
            Import Plan
          </button>
        </div>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-gray-300">
        Describe the meal plan you&apos;d like the AI to create. Include details like dietary needs, calorie targets, and number of days.
      </p>
      <textarea
        aria-label="Meal plan description"
        rows={4}
        placeholder="e.g., A 3-day high-protein vegetarian meal plan, around 2000 calories per day."
        value={description}
        maxLength={NOTE_MAX_LENGTH}
        onChange={(e) => setDescription(e.target.value)}
        className={fieldClass}
      />
      <RequestButton isLoading={client.isLoading} onClick={generate}>
        Generate Plan
      </RequestButton>
    </div>
  );
}
