import { BookOpen } from "lucide-react";
import type { Recipe } from "../../core/records/recipes";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { useRevealedRows } from "../../core/ui/useRevealedRows";
import { RatingStars } from "./RatingStars";
import { RecipeRow } from "./RecipeRow";
import { tealButtonClass, unselectedTagClass } from "./recipeStyles";
import { toggledRating } from "./recipeTransforms";
import { ALL_TAGS, TagToggle } from "./TagToggles";

// The tab's filter, kept by the page while it is shown.
export interface RecipeFilterState {
  tags: string[];
  minRating: number;
  suitableOnly: boolean;
}

export interface MyRecipesTabProps {
  // Already filtered, in stored order.
  shown: readonly Recipe[];
  filter: RecipeFilterState;
  onFilterChange: (filter: RecipeFilterState) => void;
  onToggleTag: (tag: string) => void;
  onOpen: (recipe: Recipe) => void;
  onRate: (recipe: Recipe, stars: number) => void;
  onAddToShoppingList: (recipe: Recipe) => void;
  onEdit: (recipe: Recipe) => void;
  onDelete: (recipe: Recipe) => void;
  onCreate: () => void;
}

// Keys that stay with a recipe whatever the filter hides; a restored backup may hold two
// recipes with one id, told apart by their order.
function rowKeys(recipes: readonly Recipe[]): string[] {
  const seen = new Map<string, number>();
  return recipes.map((recipe) => {
    const nth = seen.get(recipe.id) ?? 0;
    seen.set(recipe.id, nth + 1);
    return `${recipe.id}:${nth}`;
  });
}

export function MyRecipesTab(props: MyRecipesTabProps) {
  const { shown, filter, onFilterChange } = props;
  const revealed = useRevealedRows(shown.length, filter);
  const keys = rowKeys(shown);
  return (
    <div className="flex flex-col gap-4">
      <div role="group" aria-label="Filter by tag" className="flex flex-wrap gap-2">
        <button
          type="button"
          aria-pressed={filter.tags.length === 0}
          onClick={() => onFilterChange({ ...filter, tags: [] })}
          className={`rounded-full px-3 py-1 text-xs font-semibold transition-colors ${
            filter.tags.length === 0 ? "bg-teal-500 text-gray-900" : unselectedTagClass
          }`}
        >
          All
        </button>
        {ALL_TAGS.map((tag) => (
          <TagToggle key={tag} tag={tag} isSelected={filter.tags.includes(tag)} onToggle={props.onToggleTag} />
        ))}
      </div>
      <div className="flex items-center gap-2 text-sm text-gray-300">
        <span>Min Rating:</span>
        <RatingStars
          value={filter.minRating}
          onRate={(stars) => onFilterChange({ ...filter, minRating: toggledRating(filter.minRating, stars) })}
          label="Min Rating"
        />
      </div>
      <Card>
        <div className="mb-4 flex flex-wrap items-center justify-between gap-3">
          <h3 className="text-lg font-semibold">My Custom Recipes</h3>
          <label className="flex items-center gap-3 text-sm text-gray-300">
            Show Suitable Only
            <Switch checked={filter.suitableOnly} onChange={(suitableOnly) => onFilterChange({ ...filter, suitableOnly })} label="Show Suitable Only" />
          </label>
        </div>
        {shown.length === 0 ? (
          <EmptyRecipes suitableOnly={filter.suitableOnly} onCreate={props.onCreate} />
        ) : (
          <ul aria-label="My Custom Recipes" className="flex flex-col gap-2">
            {shown.slice(0, revealed.shown).map((recipe, index) => (
              <RecipeRow
                key={keys[index]}
                recipe={recipe}
                onOpen={() => props.onOpen(recipe)}
                onRate={(stars) => props.onRate(recipe, stars)}
                onAddToShoppingList={() => props.onAddToShoppingList(recipe)}
                onEdit={() => props.onEdit(recipe)}
                onDelete={() => props.onDelete(recipe)}
              />
            ))}
            {revealed.hasMore && <li ref={revealed.endRef} aria-hidden="true" className="h-8" />}
          </ul>
        )}
      </Card>
    </div>
  );
}

function EmptyRecipes({ suitableOnly, onCreate }: { suitableOnly: boolean; onCreate: () => void }) {
  return (
    <div className="flex flex-col items-center gap-4 py-8 text-center">
      <BookOpen aria-hidden="true" className="h-10 w-10 text-gray-500" />
      <p className="text-gray-400">{suitableOnly ? "No recipes match your dietary profile." : "You haven't created any custom recipes yet."}</p>
      <button type="button" onClick={onCreate} className={tealButtonClass}>
        Create First Recipe
      </button>
    </div>
  );
}
