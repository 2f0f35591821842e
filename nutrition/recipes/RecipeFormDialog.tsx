import { useId, useState } from "react";
import { ImagePlus } from "lucide-react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { usePictureUrl } from "../../core/pictures";
import type { Recipe } from "../../core/records/recipes";
import { Modal } from "../../core/ui/Modal";
import { NumberField } from "../../core/ui/NumberField";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { toggled } from "../../core/util/toggled";
import { usePictureChooser } from "../profilePages/usePictureChooser";
import { draftOfRecipe, emptyRecipeDraft, RECIPE_FIGURES, type RecipeFormDraft } from "./recipeFormDraft";
import { createRecipe, updateRecipe } from "./recipeOperations";
import { fieldClass, tealButtonClass } from "./recipeStyles";
import { ALL_TAGS, TagToggle } from "./TagToggles";

// 2 MiB, measured on the file before encoding; exactly 2 MiB is still taken.
export const RECIPE_PICTURE_MAX_BYTES = 2 * 1024 * 1024;
export const RECIPE_PICTURE_TOO_LARGE = "Image size should be less than 2MB.";

// Closed, or open on a new recipe (null) or on one of the user's recipes.
export type RecipeFormState = { isOpen: false } | { isOpen: true; recipe: Recipe | null };

export interface RecipeFormDialogProps {
  state: RecipeFormState;
  onClose: () => void;
}

export function RecipeFormDialog({ state, onClose }: RecipeFormDialogProps) {
  const recipe = state.isOpen ? state.recipe : null;
  return (
    <Modal isOpen={state.isOpen} onClose={onClose} title={recipe ? "Edit Recipe" : "Create Recipe"} size="lg">
      {/* Mounted only while open, and afresh for each recipe: the draft starts from it. */}
      {state.isOpen && <RecipeForm key={recipe?.id ?? "new"} recipe={recipe} onClose={onClose} />}
    </Modal>
  );
}

function RecipeForm({ recipe, onClose }: { recipe: Recipe | null; onClose: () => void }) {
  const [draft, setDraft] = useState<RecipeFormDraft>(() => (recipe ? draftOfRecipe(recipe) : emptyRecipeDraft()));
  const nameId = useId();
  const figureId = useId();
  const chooser = usePictureChooser({
    label: "Choose a recipe picture",
    maxBytes: RECIPE_PICTURE_MAX_BYTES,
    tooLargeMessage: RECIPE_PICTURE_TOO_LARGE,
    onStored: (picture) => setDraft((current) => ({ ...current, imageUrl: picture })),
  });
  const edit = (changes: Partial<RecipeFormDraft>) => setDraft((current) => ({ ...current, ...changes }));

  // A refusal keeps the form open with everything typed.
  const save = () => {
    const outcome = recipe ? updateRecipe(recipe.id, draft) : createRecipe(draft);
    showOutcome(outcome);
    if (!isRefused(outcome)) onClose();
  };

  return (
    <div className="flex flex-col gap-4">
      {draft.imageUrl ? (
        <PicturePreview picture={draft.imageUrl} onRemove={() => edit({ imageUrl: "" })} />
      ) : (
        <button
          type="button"
          onClick={chooser.choose}
          disabled={chooser.isStoring}
          className="flex h-32 w-full flex-col items-center justify-center gap-2 rounded-xl border-2 border-dashed border-gray-600 text-gray-400 transition-colors hover:border-teal-400 hover:text-teal-300 disabled:opacity-50"
        >
          <ImagePlus aria-hidden="true" className="h-8 w-8" />
          Upload an Image (Optional)
        </button>
      )}
      {chooser.input}
      <div className="flex flex-col gap-1">
        <label htmlFor={nameId} className="text-sm text-gray-300">
          Recipe Name
        </label>
        <input
          id={nameId}
          type="text"
          maxLength={NAME_MAX_LENGTH}
          value={draft.name}
          onChange={(event) => edit({ name: event.target.value })}
          className={fieldClass}
        />
      </div>
      <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
        {RECIPE_FIGURES.map(({ key, label, range }) => (
          <div key={key} className="flex min-w-0 flex-col gap-1">
            <label htmlFor={`${figureId}-${key}`} className="text-sm text-gray-300">
              {label}
            </label>
            <NumberField id={`${figureId}-${key}`} value={draft[key]} range={range} onChange={(text) => edit({ [key]: text })} className={fieldClass} />
          </div>
        ))}
      </div>
      <div role="group" aria-label="Tags" className="flex flex-col gap-2">
        <span className="text-sm text-gray-300">Tags</span>
        <div className="flex flex-wrap gap-2">
          {ALL_TAGS.map((tag) => (
            <TagToggle key={tag} tag={tag} isSelected={draft.tags.includes(tag)} onToggle={(chosen) => edit({ tags: toggled(draft.tags, chosen) })} />
          ))}
        </div>
      </div>
      {/* Waits for a chosen picture to be stored, so it cannot be lost by saving first. */}
      <button type="button" onClick={save} disabled={chooser.isStoring} className={tealButtonClass}>
        Save Recipe
      </button>
    </div>
  );
}

// Clicking the picture takes it out of the draft; the stored recipe changes only on save.
function PicturePreview({ picture, onRemove }: { picture: string; onRemove: () => void }) {
  const shown = usePictureUrl(picture, "full");
  return (
    <button
      type="button"
      aria-label="Remove picture"
      title="Remove picture"
      onClick={onRemove}
      className="group relative h-40 w-full overflow-hidden rounded-xl bg-gray-800"
    >
      {shown !== undefined && <img src={shown} alt="Recipe picture" className="h-full w-full object-cover" />}
      <span className="absolute inset-0 flex items-center justify-center bg-black/60 text-sm font-semibold text-white opacity-0 transition-opacity group-hover:opacity-100">
        Remove picture
      </span>
    </button>
  );
}
