import { ShoppingCart } from "lucide-react";
import { Card } from "../../core/ui/Card";
import type { RecipePreset } from "./recipePresets";
import { figuresLine } from "./recipeText";
import { iconButtonClass } from "./recipeStyles";

export interface DiscoverTabProps {
  presets: readonly RecipePreset[];
  onOpen: (preset: RecipePreset) => void;
  onAddIngredients: (preset: RecipePreset) => void;
}

export function DiscoverTab({ presets, onOpen, onAddIngredients }: DiscoverTabProps) {
  return (
    <Card>
      <h3 className="mb-4 text-lg font-semibold">Discover New Recipes</h3>
      <ul aria-label="Discover New Recipes" className="flex flex-col gap-2">
        {presets.map((preset) => (
          <li
            key={preset.id}
            onClick={() => onOpen(preset)}
            className="flex cursor-pointer items-center gap-3 rounded-xl bg-gray-800/50 p-3 transition-colors hover:bg-gray-700/50"
          >
            <div className="flex min-w-0 flex-1 flex-col gap-1">
              {/* Its click reaches the row, which opens the recipe. */}
              <button type="button" className="break-words text-left font-semibold text-gray-100 hover:text-teal-300">
                {preset.name}
              </button>
              <p className="text-sm text-gray-400">{figuresLine(preset)}</p>
            </div>
            <button
              type="button"
              title="Add ingredients to shopping list"
              aria-label={`Add ingredients of ${preset.name} to shopping list`}
              onClick={(event) => {
                event.stopPropagation();
                onAddIngredients(preset);
              }}
              className={`${iconButtonClass} shrink-0 hover:bg-teal-500/20 hover:text-teal-300`}
            >
              <ShoppingCart aria-hidden="true" className="h-4 w-4" />
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}
