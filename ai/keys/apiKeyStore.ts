import type { KeyProvider } from "../../core/platform";

export interface ApiKeyStatus {
  // The stored key of the saved provider exists and is not empty.
  isCurrentKeySet: boolean;
  // False when no credential store answered; keys then count as not set.
  isStoreAvailable: boolean;
}

// The provider's stored key, "" when none or when the credential store is unavailable.
export function readApiKey(provider: KeyProvider): Promise<string> {
  void provider;
  throw new Error("not built yet");
}

// Writes (an empty value removes) and refreshes the status every reader sees.
export function writeApiKey(provider: KeyProvider, value: string): Promise<void> {
  void provider; void value;
  throw new Error("not built yet");
}

export function isCurrentKeySet(): boolean {
  throw new Error("not built yet");
}

// Re-renders when a key is written or the provider setting changes.
export function useApiKeyStatus(): ApiKeyStatus {
  throw new Error("not built yet");
}
