import type { MouseEvent } from "react";
import { Pencil, ShoppingCart, Trash2 } from "lucide-react";
import { usePictureUrl } from "../../core/pictures";
import type { Recipe } from "../../core/records/recipes";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { RatingStars } from "./RatingStars";
import { recipeLine } from "./recipeText";
import { iconButtonClass } from "./recipeStyles";
import { TagChips } from "./TagChips";

export interface RecipeRowProps {
  recipe: Recipe;
  onOpen: () => void;
  onRate: (stars: number) => void;
  onAddToShoppingList: () => void;
  onEdit: () => void;
  onDelete: () => void;
}

// The row's own buttons act alone; a click anywhere else on the row opens the recipe.
const only = (action: () => void) => (event: MouseEvent) => {
  event.stopPropagation();
  action();
};

export function RecipeRow({ recipe, onOpen, onRate, onAddToShoppingList, onEdit, onDelete }: RecipeRowProps) {
  const name = unescapeHtml(recipe.name);
  const thumbnail = usePictureUrl(recipe.imageUrl || undefined, "thumbnail");
  return (
    <li
      onClick={onOpen}
      className="flex cursor-pointer flex-wrap items-center gap-3 rounded-xl bg-gray-800/50 p-3 transition-colors hover:bg-gray-700/50"
    >
      {recipe.imageUrl && (
        <span className="h-14 w-14 shrink-0 overflow-hidden rounded-lg bg-gray-700">
          {thumbnail !== undefined && <img src={thumbnail} alt={name} loading="lazy" decoding="async" className="h-full w-full object-cover" />}
        </span>
      )}
      {/* At least 16rem wide: on a narrow window the stars and buttons move below. */}
      <div className="flex min-w-0 flex-1 basis-64 flex-col gap-1">
        {/* No handler of its own: its click (mouse or keyboard) reaches the row, which opens the recipe. */}
        <button type="button" className="break-words text-left font-semibold text-gray-100 hover:text-teal-300">
          {name}
        </button>
        <p className="text-sm text-gray-400">{recipeLine(recipe)}</p>
        <TagChips tags={recipe.tags ?? []} label={`Tags of ${name}`} />
      </div>
      {/* Stars and buttons stay together, beside the text or below it. */}
      <div className="ml-auto flex shrink-0 items-center gap-3">
        <RatingStars value={recipe.rating ?? 0} onRate={onRate} label={`Rating of ${name}`} size="sm" />
        <div className="flex items-center gap-1">
          <button
            type="button"
            title="Add to shopping list"
            aria-label={`Add ${name} to shopping list`}
            onClick={only(onAddToShoppingList)}
            className={`${iconButtonClass} hover:bg-teal-500/20 hover:text-teal-300`}
          >
            <ShoppingCart aria-hidden="true" className="h-4 w-4" />
          </button>
          <button
            type="button"
            title="Edit"
            aria-label={`Edit ${name}`}
            onClick={only(onEdit)}
            className={`${iconButtonClass} hover:bg-sky-500/20 hover:text-sky-300`}
          >
            <Pencil aria-hidden="true" className="h-4 w-4" />
          </button>
          <button
            type="button"
            title="Delete"
            aria-label={`Delete ${name}`}
            onClick={only(onDelete)}
            className={`${iconButtonClass} hover:bg-red-500/20 hover:text-red-300`}
          >
            <Trash2 aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
      </div>
    </li>
  );
}
