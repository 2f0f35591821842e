import { usePictureUrl } from "../../core/pictures";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { Modal } from "../../core/ui/Modal";
import { euros } from "./recipeText";
import { TagChips } from "./TagChips";

// What the dialog shows of a user's recipe or a preset.
export interface ShownRecipe {
  name: string;
  calories?: number;
  protein?: number;
  carbs?: number;
  fat?: number;
  cost?: number;
  tags?: readonly string[];
  imageUrl?: string;
}

export interface RecipeDetailDialogProps {
  // Open while a recipe is given.
  recipe: ShownRecipe | null;
  onClose: () => void;
}

const FIGURES = [
  { key: "calories", label: "Calories" },
  { key: "protein", label: "Protein (g)" },
  { key: "carbs", label: "Carbs (g)" },
  { key: "fat", label: "Fat (g)" },
] as const;

export function RecipeDetailDialog({ recipe, onClose }: RecipeDetailDialogProps) {
  const name = recipe ? unescapeHtml(recipe.name) : "";
  const picture = usePictureUrl(recipe?.imageUrl || undefined, "full");
  return (
    <Modal isOpen={recipe !== null} onClose={onClose} title={name} size="lg">
      {recipe && (
        <div className="flex flex-col gap-5">
          {recipe.imageUrl && (
            <div className="aspect-video w-full overflow-hidden rounded-xl bg-gray-800">
              {picture !== undefined && <img src={picture} alt={name} className="h-full w-full object-cover" />}
            </div>
          )}
          <dl className="grid grid-cols-2 gap-3 sm:grid-cols-4">
            {FIGURES.map(({ key, label }) => (
              <div key={key} className="flex flex-col-reverse items-center rounded-xl bg-gray-800/60 p-3 text-center">
                <dt className="text-xs text-gray-400">{label}</dt>
                <dd className="text-xl font-bold text-teal-300">{recipe[key] ?? 0}</dd>
              </div>
            ))}
          </dl>
          {(recipe.cost ?? 0) > 0 && (
            <div className="flex items-center justify-between rounded-xl bg-gray-800/60 p-3">
              <span className="text-sm text-gray-400">Estimated Cost</span>
              <span className="text-lg font-semibold text-green-300">{euros(recipe.cost)}</span>
            </div>
          )}
          {(recipe.tags ?? []).length > 0 && (
            <div className="flex flex-col gap-2">
              <h3 className="text-sm font-semibold text-gray-300">Tags</h3>
              <TagChips tags={recipe.tags ?? []} label="Tags" />
            </div>
          )}
        </div>
      )}
    </Modal>
  );
}
