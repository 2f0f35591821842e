import type { KeyProvider } from "../../core/platform";
import { defaultRecord } from "../../core/store/recordKeys";
import type { AiEndpoint } from "../../core/store/recordTypes";
import { nonEmptyText } from "../keys/keyProviders";


// The provider's entry of a stored `aiEndpoints` value, each missing field from the defaults.
export function endpointOf(provider: KeyProvider, endpoints: unknown): AiEndpoint {
  const fallback = defaultRecord("aiEndpoints")[provider];
  const entry = (endpoints as Record<string, Partial<Record<keyof AiEndpoint, unknown>> | undefined> | null | undefined)?.[provider];
  return {
    baseUrl: nonEmptyText(entry?.baseUrl) ?? fallback.baseUrl,
    model: nonEmptyText(entry?.model) ?? fallback.model,
    keyPage: nonEmptyText(entry?.keyPage) ?? fallback.keyPage,
  };
}
