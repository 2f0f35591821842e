import { useEffect, useMemo, useState } from "react";
import { Plus, ScanLine, Sparkles } from "lucide-react";
import { AiRecipeDialog } from "../../ai/meals/AiRecipeDialog";
import { PantryScannerDialog } from "../../ai/meals/PantryScannerDialog";
import { showOutcome } from "../../core/notifications/outcome";
import type { Recipe } from "../../core/records/recipes";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { toggled } from "../../core/util/toggled";
import { openFoodsCatalogue } from "../catalogue/openFoodsCatalogue";
import { addToShoppingList } from "../shopping/shoppingListOperations";
import { DiscoverTab } from "./DiscoverTab";
import { MyRecipesTab, type RecipeFilterState } from "./MyRecipesTab";
import { OpenFoodsTab } from "./OpenFoodsTab";
import { RecipeDetailDialog, type ShownRecipe } from "./RecipeDetailDialog";
import { filterRecipes } from "./recipeFilter";
import { RecipeFormDialog, type RecipeFormState } from "./RecipeFormDialog";
import { deleteRecipe, logOpenFoodsDish, rateRecipe, saveAiRecipe } from "./recipeOperations";
import { recipePresets } from "./recipePresets";
import { purpleButtonClass, skyButtonClass, tealButtonClass } from "./recipeStyles";

type TabKey = "my_recipes" | "discover" | "open_foods";

const TABS: ReadonlyArray<{ key: TabKey; label: string }> = [
  { key: "my_recipes", label: "My Recipes" },
  { key: "discover", label: "Discover" },
  { key: "open_foods", label: "Open Foods DB" },
];

// How long "Discover" shows "Loading..." each time it is chosen.
export const DISCOVER_LOADING_MS = 1_000;

const NO_FILTER: RecipeFilterState = { tags: [], minRating: 0, suitableOnly: false };

// Tab, filter, dialogs and draft live while the view is shown and start afresh when it
// is opened again.
export function RecipesView({ viewKey, currentDate }: ViewProps) {
  const recipes = useRecordValue("customMeals");
  const profile = useRecordValue("profile");
  const [tab, setTab] = useState<TabKey>("my_recipes");
  const [filter, setFilter] = useState<RecipeFilterState>(NO_FILTER);
  const [form, setForm] = useState<RecipeFormState>({ isOpen: false });
  const [shownRecipe, setShownRecipe] = useState<ShownRecipe | null>(null);
  const [isAiOpen, setAiOpen] = useState(false);
  const [isPantryOpen, setPantryOpen] = useState(false);
  const discover = useDiscoverLoading();

  const shown = useMemo(() => filterRecipes(recipes, { ...filter, profile }), [recipes, filter, profile]);

  const choose = (key: TabKey) => {
    setTab(key);
    if (key === "discover") discover.start();
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex items-center justify-between gap-3">
        {/* Wide windows already show the view's title above it. */}
        <h2 className="text-3xl font-bold md:sr-only">Recipes</h2>
        <div className="ml-auto flex shrink-0 gap-2">
          {/* Icons only on narrow windows; the label names the button either way. */}
          <button type="button" aria-label="Scan Pantry" onClick={() => setPantryOpen(true)} className={skyButtonClass}>
            <ScanLine aria-hidden="true" className="h-5 w-5" />
            <span className="hidden sm:inline">Scan Pantry</span>
          </button>
          <button type="button" aria-label="Add with AI" onClick={() => setAiOpen(true)} className={purpleButtonClass}>
            <Sparkles aria-hidden="true" className="h-5 w-5" />
            <span className="hidden sm:inline">Add with AI</span>
          </button>
          <button type="button" aria-label="Add Recipe" onClick={() => setForm({ isOpen: true, recipe: null })} className={tealButtonClass}>
            <Plus aria-hidden="true" className="h-5 w-5" />
            <span className="hidden sm:inline">Add Recipe</span>
          </button>
        </div>
      </div>

      <div role="tablist" aria-label="Recipe sources" className="flex gap-6 border-b border-gray-700">
        {TABS.map(({ key, label }) => (
          <button
            key={key}
            type="button"
            role="tab"
            aria-selected={tab === key}
            disabled={key === "discover" && discover.isLoading}
            onClick={() => choose(key)}
            className={`-mb-px border-b-2 px-1 pb-2 font-semibold transition-colors disabled:cursor-wait ${
              tab === key ? "border-teal-400 text-teal-300" : "border-transparent text-gray-400 hover:text-gray-200"
            }`}
          >
            {label}
          </button>
        ))}
      </div>

      <div role="tabpanel" aria-label={TABS.find((t) => t.key === tab)?.label}>
        {tab === "my_recipes" && (
          <MyRecipesTab
            shown={shown}
            filter={filter}
            onFilterChange={setFilter}
            onToggleTag={(tag) => setFilter((current) => ({ ...current, tags: toggled(current.tags, tag) }))}
            onOpen={setShownRecipe}
            onRate={(recipe: Recipe, stars) => rateRecipe(recipe.id, stars)}
            onAddToShoppingList={(recipe) => showOutcome(addToShoppingList([recipe.name]))}
            onEdit={(recipe) => setForm({ isOpen: true, recipe })}
            onDelete={(recipe) => showOutcome(deleteRecipe(recipe.id))}
            onCreate={() => setForm({ isOpen: true, recipe: null })}
          />
        )}
        {tab === "discover" &&
          (discover.isLoading ? (
            <p className="py-8 text-center text-gray-400">Loading...</p>
          ) : (
            <DiscoverTab
              presets={recipePresets}
              onOpen={setShownRecipe}
              onAddIngredients={(preset) => showOutcome(addToShoppingList(preset.ingredients))}
            />
          ))}
        {tab === "open_foods" && <OpenFoodsTab dishes={openFoodsCatalogue} onAdd={(dish) => logOpenFoodsDish(currentDate, dish)} />}
      </div>

      <RecipeFormDialog state={form} onClose={() => setForm({ isOpen: false })} />
      <RecipeDetailDialog recipe={shownRecipe} onClose={() => setShownRecipe(null)} />
      <AiRecipeDialog isOpen={isAiOpen} onClose={() => setAiOpen(false)} onSave={(recipe) => showOutcome(saveAiRecipe(recipe))} />
      <PantryScannerDialog isOpen={isPantryOpen} onClose={() => setPantryOpen(false)} />
    </section>
  );
}

// "Loading..." for a second after each choice of the tab. Each choice is a new visit;
// the visit counts as loaded once its own second has passed.
function useDiscoverLoading() {
  const [visit, setVisit] = useState(0);
  const [loadedVisit, setLoadedVisit] = useState(0);
  useEffect(() => {
    if (visit === 0) return;
    const timer = setTimeout(() => setLoadedVisit(visit), DISCOVER_LOADING_MS);
    return () => clearTimeout(timer);
  }, [visit]);
  return { isLoading: visit !== loadedVisit, start: () => setVisit((current) => current + 1) };
}
