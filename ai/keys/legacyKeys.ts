import { platform, type KeyProvider } from "../../core/platform";
import type { AiSettings } from "../../core/store/recordTypes";
import { rootRecord } from "../../core/store/rootRecords";
import { providerOf } from "../client/aiRequests";
import { KEY_PROVIDERS, nonEmptyText } from "./keyProviders";

// Older records kept the keys in the clear.
export type LegacySettings = AiSettings & { apiKey?: unknown; apiKeys?: unknown };

export function hasLegacyKeys(settings: object): boolean {
  return "apiKey" in settings || "apiKeys" in settings;
}

// The non-empty members of the old `apiKeys`, by provider.
export function listedKeys(settings: LegacySettings): Array<[KeyProvider, string]> {
  const listed = (settings.apiKeys ?? {}) as Partial<Record<KeyProvider, unknown>>;
  return KEY_PROVIDERS.flatMap((provider) => {
    const key = nonEmptyText(listed[provider]);
    return key === null ? [] : [[provider, key] as [KeyProvider, string]];
  });
}

export function withoutLegacyKeys(settings: LegacySettings): AiSettings {
  const { apiKey: _apiKey, apiKeys: _apiKeys, ...rest } = settings;
  return rest;
}

// Moves the keys of an old record into the credential store. The record loses its key
// fields only after every write succeeded, so an unavailable store loses no key.
export async function moveLegacyKeys(): Promise<void> {
  const binding = rootRecord("aiSettings");
  const settings = binding.get() as LegacySettings;
  if (!hasLegacyKeys(settings)) return;
  const secrets = platform().secrets;
  try {
    for (const [provider, key] of listedKeys(settings)) await secrets.set(provider, key);
    const single = nonEmptyText(settings.apiKey);
    const provider = providerOf(settings);
    if (single !== null && (await secrets.get(provider)) === "") await secrets.set(provider, single);
  } catch (error) {
    console.error("Failed to move the API keys into the credential store:", error);
    return;
  }
  binding.set((current) => withoutLegacyKeys(current as LegacySettings));
}
