export interface AiGenerationClient {
  // The reply text, or null on failure (then `error` holds the reason).
  generateContent(prompt: string, photo?: string | null): Promise<string | null>;
  isLoading: boolean;
  // The last failure's text; cleared at the start of each call.
  error: string;
}

export const NO_KEY_MESSAGE = "AI features require an API Key, please configure it in Settings.";

// The one-shot client: provider and key are the current ones at call time.
// A reply arriving after the owner unmounted is dropped.
export function useAiGenerationClient(systemInstruction: string): AiGenerationClient {
  void systemInstruction;
  throw new Error("not built yet");
}

// Shows each new non-empty client error as an error toast.
export function useErrorToast(error: string, showToast: (message: string, type?: string) => void): void {
  void error; void showToast;
  throw new Error("not built yet");
}
