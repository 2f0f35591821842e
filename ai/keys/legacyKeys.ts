import type { KeyProvider } from "../../core/platform";
import type { AiSettings } from "../../core/records/ai";
import { KEY_PROVIDERS, nonEmptyText } from "./keyProviders";

// Older records kept the keys in the clear; the record's reader keeps such fields.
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

// The record after a save: the draft without key fields, and the current record's old
// key fields kept while they could not be moved yet, so a draft taken earlier can
// neither write them back nor lose them.
export function settingsAfterSave(draft: LegacySettings, current: LegacySettings): LegacySettings {
  const kept = Object.entries(current).filter(([field]) => field === "apiKey" || field === "apiKeys");
  return { ...withoutLegacyKeys(draft), ...Object.fromEntries(kept) };
}
