import { useEffect, useRef, useState } from "react";
import type { Recipe } from "../../core/records/recipes";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { searchPlannable } from "./planSearch";

export const PLAN_SEARCH_DELAY_MS = 500;

export interface PlanSearch {
  text: string;
  // Null before the first search and after the text is emptied.
  results: CatalogueItem[] | null;
  isSearching: boolean;
  type: (text: string) => void;
}

// The add dialog's search. Held by the planner view, not the dialog, so text and
// results outlive closing the dialog for as long as the planner is shown.
export function usePlanSearch(recipes: readonly Recipe[]): PlanSearch {
  const [text, setText] = useState("");
  const [results, setResults] = useState<CatalogueItem[] | null>(null);
  const [isSearching, setSearching] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  // Recipes as they are when the search runs, not when the key was pressed.
  const latestRecipes = useRef(recipes);
  latestRecipes.current = recipes;

  const cancelPending = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => cancelPending, []);

  const type = (typed: string) => {
    setText(typed);
    cancelPending();
    if (typed === "") {
      setResults(null);
      setSearching(false);
      return;
    }
    setSearching(true);
    timer.current = setTimeout(() => {
      timer.current = null;
      setResults(searchPlannable(typed, latestRecipes.current));
      setSearching(false);
    }, PLAN_SEARCH_DELAY_MS);
  };

  return { text, results, isSearching, type };
}
