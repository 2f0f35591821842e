import { DraftFields } from "./DraftFields";
import { primaryButtonClass, secondaryButtonClass } from "./dialogStyles";
import { hasRefusedFigure } from "./draftFigures";
import type { MealDraft } from "./mealDraft";
import { MealTypeSelect } from "./MealTypeSelect";

export interface MealReviewFormProps {
  draft: MealDraft;
  onDraftChange: (draft: MealDraft) => void;
  mealType: string;
  onMealTypeChange: (mealType: string) => void;
  onBack: () => void;
  onAdd: () => void;
}

// The review step of the restaurant and Smart Add estimates.
export function MealReviewForm({ draft, onDraftChange, mealType, onMealTypeChange, onBack, onAdd }: MealReviewFormProps) {
  return (
    <div className="flex flex-col gap-4">
      <DraftFields draft={draft} onChange={onDraftChange} />
      <MealTypeSelect value={mealType} onChange={onMealTypeChange} />
      <p className="text-sm text-gray-400">Review and adjust the AI-generated estimate before adding.</p>
      <div className="flex gap-3">
        <button type="button" onClick={onBack} className={secondaryButtonClass}>
          Back
        </button>
        <button type="button" onClick={onAdd} disabled={hasRefusedFigure(draft)} className={primaryButtonClass}>
          Add to Log
        </button>
      </div>
    </div>
  );
}
