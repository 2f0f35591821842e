import { useSyncExternalStore } from "react";
import { platform, type KeyProvider } from "../../core/platform";
import { rootRecord, useRecord } from "../../core/store/rootRecords";
import { providerOf } from "../client/aiRequests";
import { KEY_PROVIDERS, nonEmptyText, type ProviderKeys } from "./keyProviders";
import { moveLegacyKeys } from "./legacyKeys";

export interface ApiKeyStatus {
  // The stored key of the saved provider exists and is not empty.
  isCurrentKeySet: boolean;
  // False when no credential store answered; keys then count as not set.
  isStoreAvailable: boolean;
  // False until the credential store first answered at start: "not set" may still change.
  isKnown: boolean;
}

// Which providers have a key, known without asking the store each time a view draws.
interface StoreStatus {
  hasKey: Record<KeyProvider, boolean>;
  isStoreAvailable: boolean;
  isKnown: boolean;
}

const NO_STORE: StoreStatus = { hasKey: { gemini: false, chatgpt: false }, isStoreAvailable: false, isKnown: true };

let status: StoreStatus = { ...NO_STORE, isKnown: false };
let generation = 0;
const listeners = new Set<() => void>();

// Never rejects; only the latest of overlapping loads is kept.
async function loadStatus(): Promise<void> {
  const mine = ++generation;
  let next: StoreStatus;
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

// At start, once the records are bound: old keys move into the store, then the status is read.
export async function startApiKeyStore(): Promise<void> {
  await moveLegacyKeys();
  await loadStatus();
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
    await loadStatus();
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
    await loadStatus();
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
export function isCurrentKeySet(): boolean {
  return status.hasKey[providerOf(rootRecord("aiSettings").get())];
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

// Re-renders when a key is written or the provider setting changes.
export function useApiKeyStatus(): ApiKeyStatus {
  const current = useSyncExternalStore(subscribe, () => status, () => status);
  const [settings] = useRecord("aiSettings");
  return { isCurrentKeySet: current.hasKey[providerOf(settings)], isStoreAvailable: current.isStoreAvailable, isKnown: current.isKnown };
}
