import type { AiSettings } from "../../core/store/recordTypes";
import { rootRecord } from "../../core/store/rootRecords";
import { writeApiKeys } from "../keys/apiKeyStore";
import type { ProviderKeys } from "../keys/keyProviders";
import { hasLegacyKeys, moveLegacyKeys, withoutLegacyKeys, type LegacySettings } from "../keys/legacyKeys";

export const KEYS_NOT_SAVED = "The API keys could not be saved to the system's credential store. Everything else was saved.";

// Saves an edited copy of `aiSettings` and the keys typed with it; false when the keys
// could not be stored. Keys from an old record move into the store first (the typed
// ones then win), and their clear-text fields are kept only while the store refuses them,
// so a copy taken earlier can neither write them back nor lose them.
export async function saveAiSettings(draft: AiSettings, keys: Partial<ProviderKeys>): Promise<boolean> {
  await moveLegacyKeys();
  const areKeysSaved = await writeApiKeys(keys);
  rootRecord("aiSettings").set((current) => {
    const saved = withoutLegacyKeys(draft as LegacySettings);
    if (!hasLegacyKeys(current)) return saved;
    const { apiKey, apiKeys } = current as LegacySettings;
    return { ...saved, apiKey, apiKeys } as AiSettings;
  });
  return areKeysSaved;
}
