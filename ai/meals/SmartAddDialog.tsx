import { useState } from "react";
import { showToast } from "../../core/notifications/messages";
import { Modal } from "../../core/ui/Modal";
import { defaultMealType } from "../../core/meals/defaultMealType";
import { useAiGenerationClient, useErrorToast } from "../client/useAiGenerationClient";
import { inputClass } from "./dialogStyles";
import { SMART_ADD_INSTRUCTION } from "./estimatePrompts";
import { FORMAT_MESSAGE, mealFromDraft, smartAddDraft, type MealDraft } from "./mealDraft";
import type { MealDialogProps, MealStepsProps } from "./mealDialogProps";
import { MealReviewForm } from "./MealReviewForm";
import { RequestButton } from "./RequestButton";

export function SmartAddDialog({ isOpen, onClose, onAddMeal }: MealDialogProps) {
  // Mounted with the food log, so this is the hour's meal when the food log opened.
  const [mealType, setMealType] = useState<string>(() => defaultMealType());
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Smart Add Meal">
      <SmartAddSteps mealType={mealType} onMealTypeChange={setMealType} onAddMeal={onAddMeal} onClose={onClose} />
    </Modal>
  );
}

// Mounted only while the dialog is open: closing drops description and draft.
function SmartAddSteps({ mealType, onMealTypeChange, onAddMeal, onClose }: MealStepsProps) {
  const client = useAiGenerationClient(SMART_ADD_INSTRUCTION);
  useErrorToast(client);
  const [description, setDescription] = useState("");
  const [draft, setDraft] = useState<MealDraft | null>(null);

  const estimate = async () => {
    if (description.trim() === "") {
      showToast("Please describe your meal.", "error");
      return;
    }
    const reply = await client.generateContent(description);
    // Null after a failure (already toasted) or when the dialog closed meanwhile.
    if (reply === null) return;
    const estimated = smartAddDraft(reply);
    if (!estimated) {
      console.error("Failed to parse AI response:", reply);
      showToast(FORMAT_MESSAGE, "error");
      return;
    }
    setDraft(estimated);
  };

  const add = (reviewed: MealDraft) => {
    // A refused entry keeps the dialog and what was reviewed.
    if (!onAddMeal(mealFromDraft(reviewed, mealType, "AI Smart Add"))) return;
    showToast("Smart Add meal logged!", "success");
    onClose();
  };

  if (draft) {
    return (
      <MealReviewForm
        draft={draft}
        onDraftChange={setDraft}
        mealType={mealType}
        onMealTypeChange={onMealTypeChange}
        onBack={() => setDraft(null)}
        onAdd={() => add(draft)}
      />
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-gray-300">Describe your meal in natural language. The AI will estimate its nutritional content.</p>
      <textarea
        rows={4}
        placeholder="e.g., A large chicken salad with avocado, olive oil dressing, and a handful of almonds"
        value={description}
        onChange={(e) => setDescription(e.target.value)}
        className={inputClass}
      />
      <RequestButton isLoading={client.isLoading} onClick={estimate}>
        Get Nutritional Estimate
      </RequestButton>
    </div>
  );
}
