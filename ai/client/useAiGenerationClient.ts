import { useCallback, useEffect, useRef, useState } from "react";
import { showToast } from "../../core/notifications/messages";
import { useMounted } from "../../core/ui/useMounted";
import { failureText, generateOneShot, NO_KEY_MESSAGE } from "./oneShotGeneration";

export { NO_KEY_MESSAGE };

export interface AiGenerationClient {
  // The reply text, or null on failure (then `error` holds the reason).
  generateContent(prompt: string, photo?: string | null): Promise<string | null>;
  isLoading: boolean;
  // The last failure's text; cleared at the start of each call.
  error: string;
  // Counts failures, so the same text failing twice is still news to the toast even when
  // both changes of `error` land in one render (calls not started by a click).
  failureCount: number;
}

// The one-shot client: provider and key are the current ones at call time.
// A reply arriving after the owner unmounted is dropped: no state changes, and null.
export function useAiGenerationClient(systemInstruction: string): AiGenerationClient {
  const [isLoading, setIsLoading] = useState(false);
  const [error, setError] = useState("");
  const [failureCount, setFailureCount] = useState(0);
  const isMounted = useMounted();

  const generateContent = useCallback(
    async (prompt: string, photo: string | null = null): Promise<string | null> => {
      setIsLoading(true);
      setError("");
      try {
        const text = await generateOneShot(prompt, photo, systemInstruction);
        return isMounted.current ? text : null;
      } catch (failure) {
        console.error("AI Generation Error:", failure);
        if (isMounted.current) {
          setError(failureText(failure));
          setFailureCount((count) => count + 1);
        }
        return null;
      } finally {
        if (isMounted.current) setIsLoading(false);
      }
    },
    // isMounted keeps its identity for the owner's whole life, so it never makes a new function.
    [systemInstruction, isMounted],
  );

  return { generateContent, isLoading, error, failureCount };
}

// Shows each new client failure as an error toast.
export function useErrorToast({ error, failureCount }: Pick<AiGenerationClient, "error" | "failureCount">): void {
  const latestError = useRef(error);
  latestError.current = error;
  useEffect(() => {
    if (failureCount > 0 && latestError.current !== "") showToast(latestError.current, "error");
  }, [failureCount]);
}
