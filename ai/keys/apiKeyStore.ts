import { useRecordValue } from "../../core/store/rootRecords";
import { providerOf } from "../client/aiEndpoints";
import { moveLegacyKeys, savedProvider } from "../settings/aiSettingsOperations";
import { hasKeyFor, refreshKeyStatus, useKeyStatus } from "./credentialStore";

export interface ApiKeyStatus {
  // The stored key of the saved provider exists and is not empty.
  isCurrentKeySet: boolean;
  // False when no credential store answered; keys then count as not set.
  isStoreAvailable: boolean;
  // False until the credential store first answered at start: "not set" may still change.
  isKnown: boolean;
}

// At start, once the records are bound: old keys move into the store, then the status is read.
export async function startApiKeyStore(): Promise<void> {
  await moveLegacyKeys();
  await refreshKeyStatus();
}

export function isCurrentKeySet(): boolean {
  return hasKeyFor(savedProvider());
}

// Re-renders when a key is written or the provider setting changes.
export function useApiKeyStatus(): ApiKeyStatus {
  const current = useKeyStatus();
  const settings = useRecordValue("aiSettings");
  return { isCurrentKeySet: current.hasKey[providerOf(settings)], isStoreAvailable: current.isStoreAvailable, isKnown: current.isKnown };
}
