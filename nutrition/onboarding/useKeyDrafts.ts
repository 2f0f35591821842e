import { useCallback, useEffect, useState } from "react";
import { readApiKey, writeApiKey } from "../../ai/keys/apiKeyStore";
import type { KeyProvider } from "../../core/platform";

const PROVIDERS: readonly KeyProvider[] = ["gemini", "chatgpt"];

type KeyTexts = Partial<Record<KeyProvider, string>>;

// async so that a reader that throws at once is handled like one that rejects.
async function readKey(provider: KeyProvider): Promise<string> {
  return readApiKey(provider);
}

// Each provider's key as read from the credential store, and as typed over it.
export function useKeyDrafts() {
  const [stored, setStored] = useState<KeyTexts>({});
  const [typed, setTyped] = useState<KeyTexts>({});

  useEffect(() => {
    let isActive = true;
    for (const provider of PROVIDERS) {
      readKey(provider)
        .then((value) => {
          if (isActive) setStored((current) => ({ ...current, [provider]: value }));
        })
        .catch((error: unknown) => console.error(`Failed to read the ${provider} API key:`, error));
    }
    return () => {
      isActive = false;
    };
  }, []);

  const keyOf = useCallback((provider: KeyProvider) => typed[provider] ?? stored[provider] ?? "", [typed, stored]);

  const setKey = useCallback((provider: KeyProvider, value: string) => {
    setTyped((current) => ({ ...current, [provider]: value }));
  }, []);

  // Only changed keys are written: an untouched field never erases a key, nor fails
  // the save on a machine without a credential store.
  const saveKeys = useCallback(async () => {
    const changed = PROVIDERS.filter((provider) => typed[provider] !== undefined && typed[provider] !== (stored[provider] ?? ""));
    await Promise.all(changed.map((provider) => writeApiKey(provider, typed[provider]!)));
  }, [typed, stored]);

  return { keyOf, setKey, saveKeys };
}
