import { useSyncExternalStore } from "react";
import { platform, type KeyProvider } from "../../core/platform";
import { KEY_PROVIDERS, nonEmptyText, type ProviderKeys } from "./keyProviders";

// The API keys in the system's credential store, and which providers have one, known
// without asking the store each time a view draws. Knows nothing of the records: which
// provider counts is apiKeyStore's business.
export interface KeyStatus {
  hasKey: Record<KeyProvider, boolean>;
  // False when no credential store answered; keys then count as not set.
  isStoreAvailable: boolean;
  // False until the credential store first answered at start: "not set" may still change.
  isKnown: boolean;
}

const NO_STORE: KeyStatus = { hasKey: { gemini: false, chatgpt: false }, isStoreAvailable: false, isKnown: true };

let status: KeyStatus = { ...NO_STORE, isKnown: false };
let generation = 0;
const listeners = new Set<() => void>();

// Never rejects; only the latest of overlapping loads is kept.
export async function refreshKeyStatus(): Promise<void> {
  const mine = ++generation;
  let next: KeyStatus;
  try {
    const hasKey = { gemini: false, chatgpt: false };
    await Promise.all(
      KEY_PROVIDERS.map(async (provider) => {
        hasKey[provider] = nonEmptyText(await platform().secrets.get(provider)) !== null;
      }),
    );
    next = { hasKey, isStoreAvailable: true, isKnown: true };
  } catch (error) {
    console.error("Failed to read the credential store; AI features stay off:", error);
    next = NO_STORE;
  }
  if (mine !== generation) return;
  status = next;
  listeners.forEach((listener) => listener());
}

export const hasKeyFor = (provider: KeyProvider): boolean => status.hasKey[provider];

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Draws again whenever a key is written or the store is read afresh.
export function useKeyStatus(): KeyStatus {
  return useSyncExternalStore(subscribe, () => status, () => status);
}

// The provider's stored key, "" when none or when the credential store is unavailable.
export async function readApiKey(provider: KeyProvider): Promise<string> {
  try {
    return nonEmptyText(await platform().secrets.get(provider)) ?? "";
  } catch {
    return "";
  }
}

// Writes (an empty value removes) and refreshes the status every reader sees.
export async function writeApiKey(provider: KeyProvider, value: string): Promise<void> {
  try {
    await platform().secrets.set(provider, value);
  } finally {
    await refreshKeyStatus();
  }
}

// The keys edited on a settings page; a provider left out keeps its stored key.
// False (and logged) when any write failed.
export async function writeApiKeys(keys: Partial<ProviderKeys>): Promise<boolean> {
  const written = KEY_PROVIDERS.filter((provider) => keys[provider] !== undefined);
  if (written.length === 0) return true;
  try {
    for (const provider of written) await platform().secrets.set(provider, keys[provider]!);
    return true;
  } catch (error) {
    console.error("Failed to save the API keys:", error);
    return false;
  } finally {
    // One refresh for the whole save, also after a refused write.
    await refreshKeyStatus();
  }
}

// The keys the credential store gave; a provider whose read failed is left out, so
// nothing is written for it unless the user types a key.
export async function readApiKeys(): Promise<Partial<ProviderKeys>> {
  const read: Partial<ProviderKeys> = {};
  await Promise.all(
    KEY_PROVIDERS.map(async (provider) => {
      try {
        read[provider] = nonEmptyText(await platform().secrets.get(provider)) ?? "";
      } catch (error) {
        console.error(`Failed to read the ${provider} API key:`, error);
      }
    }),
  );
  return read;
}
