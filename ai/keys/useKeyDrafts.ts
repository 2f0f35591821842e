import { useCallback, useEffect, useState } from "react";
import type { KeyProvider } from "../../core/platform";
import { readApiKeys } from "./credentialStore";
import { KEY_PROVIDERS, type ProviderKeys } from "./keyProviders";

// Each provider's key as read from the credential store, and as typed over it. Read
// afresh whenever `readAgainOn` changes, which also drops what was typed.
export function useKeyDrafts(readAgainOn?: unknown) {
  const [stored, setStored] = useState<Partial<ProviderKeys>>({});
  const [typed, setTyped] = useState<Partial<ProviderKeys>>({});

  useEffect(() => {
    setStored({});
    setTyped({});
    let isCurrent = true;
    void readApiKeys().then((read) => {
      if (isCurrent) setStored(read);
    });
    return () => {
      isCurrent = false;
    };
  }, [readAgainOn]);

  const keyOf = useCallback((provider: KeyProvider) => typed[provider] ?? stored[provider] ?? "", [typed, stored]);

  const setKey = useCallback((provider: KeyProvider, value: string) => {
    setTyped((current) => ({ ...current, [provider]: value }));
  }, []);

  // Only keys typed differently from what was read: an untouched field, or one whose
  // read failed, never erases a stored key.
  const changedKeys = useCallback((): Partial<ProviderKeys> => {
    const changed: Partial<ProviderKeys> = {};
    for (const provider of KEY_PROVIDERS) {
      const key = typed[provider];
      if (key !== undefined && key !== (stored[provider] ?? "")) changed[provider] = key;
    }
    return changed;
  }, [typed, stored]);

  return { keyOf, setKey, changedKeys };
}
