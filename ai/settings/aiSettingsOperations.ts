// The only writers of aiSettings, and its readers outside the views.
import { platform, type KeyProvider } from "../../core/platform";
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { AiEndpoint, AiSettings } from "../../core/records/ai";
import { rootRecord } from "../../core/store/rootRecords";
import { endpointOf, providerOf } from "../client/aiEndpoints";
import { writeApiKeys } from "../keys/credentialStore";
import { nonEmptyText, type ProviderKeys } from "../keys/keyProviders";
import { hasLegacyKeys, listedKeys, settingsAfterSave, withoutLegacyKeys, type LegacySettings } from "../keys/legacyKeys";

export const AI_SETTINGS_SAVED = "AI settings saved!";
export const KEYS_NOT_SAVED = "The API keys could not be saved to the system's credential store. Everything else was saved.";

// Read at call time, so a saved change applies to the next request.
export function savedProvider(): KeyProvider {
  return providerOf(rootRecord("aiSettings").get());
}

export function savedEndpoint(provider: KeyProvider): AiEndpoint {
  return endpointOf(provider, rootRecord("aiEndpoints").get());
}

// Moves the keys of an old record into the credential store. The record loses its key
// fields only after every write succeeded, so an unavailable store loses no key.
export async function moveLegacyKeys(): Promise<void> {
  const settings: LegacySettings = rootRecord("aiSettings").get();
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
  rootRecord("aiSettings").set((current) => withoutLegacyKeys(current));
}

// Saves an edited copy of `aiSettings` and the keys typed with it. Keys from an old
// record move into the store first (the typed ones then win). Refused only when the
// keys could not be stored; the rest is saved either way.
export async function saveAiSettings(draft: AiSettings, keys: Partial<ProviderKeys>): Promise<Outcome> {
  await moveLegacyKeys();
  const areKeysSaved = await writeApiKeys(keys);
  rootRecord("aiSettings").set((current) => settingsAfterSave(draft, current));
  return areKeysSaved ? succeeded(AI_SETTINGS_SAVED) : refused(KEYS_NOT_SAVED);
}
