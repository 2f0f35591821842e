import { useEffect, useRef, useState } from "react";
import type { Recipe } from "../../core/records/recipes";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { searchFoods } from "../catalogue/foodSearch";

export const SEARCH_DELAY_MS = 500;

export interface FoodSearchResult {
  // The text the items were found for, as typed.
  text: string;
  items: CatalogueItem[];
}

// Searches as the person types, once they pause for SEARCH_DELAY_MS; `searchNow`
// (Enter) skips the wait. An empty text clears the results at once.
export function useFoodSearch(recipes: readonly Recipe[]) {
  const [text, setText] = useState("");
  const [result, setResult] = useState<FoodSearchResult | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  // Recipes as they are when the search runs, not when the key was pressed.
  const latestRecipes = useRef(recipes);
  latestRecipes.current = recipes;

  const cancelPending = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => cancelPending, []);

  const run = (typed: string) => {
    cancelPending();
    setResult(typed === "" ? null : { text: typed, items: searchFoods(typed, latestRecipes.current) });
  };

  const type = (typed: string) => {
    setText(typed);
    cancelPending();
    if (typed === "") {
      setResult(null);
      return;
    }
    timer.current = setTimeout(() => run(typed), SEARCH_DELAY_MS);
  };

  const clear = () => {
    cancelPending();
    setText("");
    setResult(null);
  };

  return { text, result, type, searchNow: () => run(text), clear };
}
