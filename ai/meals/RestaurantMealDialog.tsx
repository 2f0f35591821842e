import { useState } from "react";
import { showToast } from "../../core/notifications/messages";
import { Modal } from "../../core/ui/Modal";
import { useAiGenerationClient, useErrorToast } from "../client/useAiGenerationClient";
import { inputClass } from "./dialogStyles";
import { RESTAURANT_INSTRUCTION, restaurantPrompt } from "./estimatePrompts";
import { FORMAT_MESSAGE, mealFromDraft, restaurantDraft, type MealDraft } from "./mealDraft";
import type { MealDialogProps, MealStepsProps } from "./mealDialogProps";
import { MealReviewForm } from "./MealReviewForm";
import { OrDivider } from "./OrDivider";
import { PhotoPicker } from "./PhotoPicker";
import { RequestButton } from "./RequestButton";

export function RestaurantMealDialog({ isOpen, onClose, onAddMeal }: MealDialogProps) {
  const [mealType, setMealType] = useState("Dinner");
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Log Restaurant Meal (Pro)">
      <RestaurantMealSteps mealType={mealType} onMealTypeChange={setMealType} onAddMeal={onAddMeal} onClose={onClose} />
    </Modal>
  );
}

// Mounted only while the dialog is open: closing drops photo, texts and draft.
function RestaurantMealSteps({ mealType, onMealTypeChange, onAddMeal, onClose }: MealStepsProps) {
  const client = useAiGenerationClient(RESTAURANT_INSTRUCTION);
  useErrorToast(client);
  const [photo, setPhoto] = useState<string | null>(null);
  const [restaurant, setRestaurant] = useState("");
  const [description, setDescription] = useState("");
  const [draft, setDraft] = useState<MealDraft | null>(null);
  const [isReviewing, setReviewing] = useState(false);

  const estimate = async () => {
    if (description.trim() === "" && !photo) {
      showToast("Please describe your meal or upload an image.", "error");
      return;
    }
    const reply = await client.generateContent(restaurantPrompt(description), photo);
    // Null after a failure (already toasted) or when the dialog closed meanwhile.
    if (reply === null) return;
    const estimated = restaurantDraft(reply, description);
    if (!estimated) {
      showToast(FORMAT_MESSAGE, "error");
      return;
    }
    setDraft(estimated);
    setReviewing(true);
  };

  const add = (reviewed: MealDraft) => {
    // A refused entry keeps the dialog and what was reviewed.
    if (!onAddMeal(mealFromDraft(reviewed, mealType, "AI Restaurant", { restaurant }))) return;
    showToast("Restaurant meal added!", "success");
    onClose();
  };

  if (isReviewing && draft) {
    return (
      <MealReviewForm
        draft={draft}
        onDraftChange={setDraft}
        mealType={mealType}
        onMealTypeChange={onMealTypeChange}
        onBack={() => setReviewing(false)}
        onAdd={() => add(draft)}
      />
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <PhotoPicker photo={photo} onChange={setPhoto} />
      <OrDivider label="OR" />
      <input
        type="text"
        placeholder="Restaurant Name (Optional)"
        value={restaurant}
        onChange={(e) => setRestaurant(e.target.value)}
        className={inputClass}
      />
      <textarea
        rows={3}
        placeholder="Describe your meal... e.g., A bowl of goulash with a slice of bread"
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
