import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { Recipe } from "../../core/records/recipes";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { searchFoods } from "../catalogue/foodSearch";
import { loadReferenceCatalogue, type ReferenceCatalogue } from "../reference/referenceCatalogue";

export const SEARCH_DELAY_MS = 500;

export interface FoodSearchResult {
  // The text the items were found for, as typed.
  text: string;
  items: CatalogueItem[];
  // The reference foods are still loading; they join the items once there.
  isReferencePending: boolean;
  // Why the reference foods are missing from the items, when they could not be loaded.
  referenceFailure: string | null;
}

type ReferenceState =
  | { kind: "idle" }
  | { kind: "loading" }
  | { kind: "ready"; catalogue: ReferenceCatalogue }
  | { kind: "failed"; message: string };

// Loaded on first use (the search field taking focus, or a search), not when the food log
// opens: it is the largest thing the app reads, and many visits log without searching.
function useReferenceCatalogue(): [ReferenceState, () => void] {
  const [state, setState] = useState<ReferenceState>({ kind: "idle" });
  const isRequested = useRef(false);
  const isMounted = useRef(true);
  useEffect(() => {
    isMounted.current = true;
    return () => {
      isMounted.current = false;
    };
  }, []);
  const request = useCallback(() => {
    if (isRequested.current) return;
    isRequested.current = true;
    setState({ kind: "loading" });
    const failed = (error: unknown) => {
      console.error("The reference food database could not be loaded:", error);
      if (isMounted.current) setState({ kind: "failed", message: error instanceof Error ? error.message : String(error) });
    };
    try {
      loadReferenceCatalogue().then((catalogue) => {
        if (isMounted.current) setState({ kind: "ready", catalogue });
      }, failed);
    } catch (error) {
      failed(error);
    }
  }, []);
  return [state, request];
}

// Searches as the person types, once they pause for SEARCH_DELAY_MS; `searchNow`
// (Enter) skips the wait. An empty text clears the results at once. Recipes, built-in
// foods and Open Foods dishes come at once; the reference foods follow them, for the
// text searched, as soon as the catalogue is there.
export function useFoodSearch(recipes: readonly Recipe[]) {
  const [text, setText] = useState("");
  const [found, setFound] = useState<{ text: string; items: CatalogueItem[] } | null>(null);
  const [reference, requestReference] = useReferenceCatalogue();
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  // Recipes as they are when the search runs, not when the key was pressed.
  const latestRecipes = useRef(recipes);
  latestRecipes.current = recipes;

  const cancelPending = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => cancelPending, []);

  const result = useMemo((): FoodSearchResult | null => {
    if (!found) return null;
    const referenceFoods = reference.kind === "ready" ? reference.catalogue.search(found.text) : [];
    return {
      text: found.text,
      items: referenceFoods.length > 0 ? [...found.items, ...referenceFoods] : found.items,
      isReferencePending: reference.kind === "idle" || reference.kind === "loading",
      referenceFailure: reference.kind === "failed" ? reference.message : null,
    };
  }, [found, reference]);

  const run = (typed: string) => {
    cancelPending();
    requestReference();
    setFound(typed === "" ? null : { text: typed, items: searchFoods(typed, latestRecipes.current) });
  };

  const type = (typed: string) => {
    requestReference();
    setText(typed);
    cancelPending();
    if (typed === "") {
      setFound(null);
      return;
    }
    timer.current = setTimeout(() => run(typed), SEARCH_DELAY_MS);
  };

  const clear = () => {
    cancelPending();
    setText("");
    setFound(null);
  };

  // `prepare` starts loading what a search needs, e.g. when the search field takes focus.
  return { text, result, type, searchNow: () => run(text), clear, prepare: requestReference };
}
