import { useEffect, useRef, useState } from "react";
import type { Exercise } from "./exerciseCatalogue";
import { searchExercises } from "./exerciseSearch";

export const EXERCISE_SEARCH_DELAY_MS = 300;

// Filters the catalogue once typing pauses for EXERCISE_SEARCH_DELAY_MS; each change
// replaces the filter still waiting, so the results shown are always for the latest
// text. An empty text clears them at once.
export function useExerciseSearch() {
  const [text, setText] = useState("");
  const [results, setResults] = useState<Exercise[]>([]);
  const [isPending, setPending] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const cancelPending = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    setPending(false);
  };
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const type = (typed: string) => {
    setText(typed);
    cancelPending();
    if (typed === "") {
      setResults([]);
      return;
    }
    setPending(true);
    timer.current = setTimeout(() => {
      timer.current = null;
      setPending(false);
      setResults(searchExercises(typed));
    }, EXERCISE_SEARCH_DELAY_MS);
  };

  const clear = () => type("");

  return { text, results, isPending, type, clear };
}
