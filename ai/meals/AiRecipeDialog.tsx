import { useState } from "react";
import type { AiSettings } from "../../core/records/ai";
import { showToast } from "../../core/notifications/messages";
import { Modal } from "../../core/ui/Modal";
import { requestPlain } from "../client/aiRequests";
import { isCurrentKeySet } from "../keys/apiKeyStore";
import { DraftFields, NumberBox } from "./DraftFields";
import { inputClass, primaryButtonClass, secondaryButtonClass } from "./dialogStyles";
import { COST_RANGE, hasRefusedFigure, isRefusedFigure } from "./draftFigures";
import { recipePrompt } from "./estimatePrompts";
import { OrDivider } from "./OrDivider";
import { PhotoPicker } from "./PhotoPicker";
import { readRecipeOutcome, recipeFromDraft, recipeRequestFailure, type AiRecipe, type RecipeDraft } from "./recipeDraft";
import { RequestButton } from "./RequestButton";
import { TagPicker } from "./TagPicker";
import { useMounted } from "../../core/ui/useMounted";
import { toggled } from "../../core/util/toggled";

export interface AiRecipeDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // The recipes page's save routine; it adds the id and confirms.
  onSave: (recipe: AiRecipe) => void;
  // The request reads the provider itself; accepted for the callers' uniform wiring.
  aiSettings?: AiSettings;
}

export function AiRecipeDialog({ isOpen, onClose, onSave }: AiRecipeDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Create Recipe with AI">
      <AiRecipeSteps onSave={onSave} onClose={onClose} />
    </Modal>
  );
}

type StepsProps = Pick<AiRecipeDialogProps, "onSave" | "onClose">;

// Mounted only while the dialog is open: closing drops step, description, draft, tags and photo.
function AiRecipeSteps({ onSave, onClose }: StepsProps) {
  const mounted = useMounted();
  const [photo, setPhoto] = useState<string | null>(null);
  const [description, setDescription] = useState("");
  const [draft, setDraft] = useState<RecipeDraft | null>(null);
  const [isReviewing, setReviewing] = useState(false);
  const [tags, setTags] = useState<string[]>([]);
  const [isLoading, setLoading] = useState(false);

  const fail = (message: string, cause: unknown) => {
    console.error("AI Recipe Generation Error:", cause);
    if (mounted.current) showToast(message, "error");
  };

  const generate = async () => {
    if (description.trim() === "" && !photo) {
      showToast("Please describe your meal or upload an image.", "error");
      return;
    }
    if (!isCurrentKeySet()) {
      showToast("AI API Key not set in settings.", "error");
      return;
    }
    setLoading(true);
    try {
      const reading = readRecipeOutcome(await requestPlain(recipePrompt(description), photo));
      if (reading.kind === "failed") {
        fail(reading.message, reading.message);
      } else if (mounted.current) {
        setDraft(reading.draft);
        setReviewing(true);
      }
    } catch (error) {
      fail(recipeRequestFailure(error), error);
    } finally {
      if (mounted.current) setLoading(false);
    }
  };

  const save = (reviewed: RecipeDraft) => {
    onSave(recipeFromDraft(reviewed, tags));
    onClose();
  };

  if (isReviewing && draft) {
    return (
      <div className="flex flex-col gap-4">
        <DraftFields draft={draft} onChange={setDraft}>
          <NumberBox label="Cost (€)" range={COST_RANGE} value={draft.cost} onChange={(cost) => setDraft({ ...draft, cost })} />
        </DraftFields>
        <p className="text-sm text-gray-400">Review and adjust the AI-generated estimate before saving.</p>
        <TagPicker selected={tags} onToggle={(tag) => setTags((current) => toggled(current, tag))} />
        <div className="flex gap-3">
          <button type="button" onClick={() => setReviewing(false)} className={secondaryButtonClass}>
            Back
          </button>
          <button
            type="button"
            onClick={() => save(draft)}
            disabled={hasRefusedFigure(draft) || isRefusedFigure(draft.cost, COST_RANGE)}
            className={primaryButtonClass}
          >
            Save Recipe
          </button>
        </div>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4">
      <PhotoPicker photo={photo} onChange={setPhoto} />
      <OrDivider label="AND/OR" />
      <textarea
        rows={3}
        placeholder="Describe a meal to turn into a recipe... e.g., A spicy chicken curry with coconut milk and basmati rice"
        value={description}
        onChange={(e) => setDescription(e.target.value)}
        className={inputClass}
      />
      <RequestButton isLoading={isLoading} onClick={generate}>
        Generate Recipe Info
      </RequestButton>
    </div>
  );
}
