import { useCallback, useEffect, useRef, useState } from "react";
import { failureText, generateOneShot, NO_KEY_MESSAGE } from "./oneShotGeneration";

export { NO_KEY_MESSAGE };

export interface AiGenerationClient {
  // The reply text, or null on failure (then `error` holds the reason).
  generateContent(prompt: string, photo?: string | null): Promise<string | null>;
  isLoading: boolean;
  // The last failure's text; cleared at the start of each call.
  error: string;
}

// The one-shot client: provider and key are the current ones at call time.
// A reply arriving after the owner unmounted is dropped: no state changes, and null.
export function useAiGenerationClient(systemInstruction: string): AiGenerationClient {
  const [isLoading, setIsLoading] = useState(false);
  const [error, setError] = useState("");
  const isMounted = useRef(true);
  useEffect(() => {
    isMounted.current = true;
    return () => {
      isMounted.current = false;
    };
  }, []);

  const generateContent = useCallback(
    async (prompt: string, photo: string | null = null): Promise<string | null> => {
      setIsLoading(true);
      setError("");
      try {
        // Awaited even when the key is missing: the cleared error is drawn first, so the
        // same failure twice in a row is still a new error to the toast.
        const text = await generateOneShot(prompt, photo, systemInstruction);
        return isMounted.current ? text : null;
      } catch (failure) {
        console.error("AI Generation Error:", failure);
        if (isMounted.current) setError(failureText(failure));
        return null;
      } finally {
        if (isMounted.current) setIsLoading(false);
      }
    },
    [systemInstruction],
  );

  return { generateContent, isLoading, error };
}

// Shows each new non-empty client error as an error toast.
export function useErrorToast(error: string, showToast: (message: string, type?: "error") => void): void {
  const show = useRef(showToast);
  show.current = showToast;
  useEffect(() => {
    if (error !== "") show.current(error, "error");
  }, [error]);
}
