import type { KeyProvider } from "../../core/platform";
import type { AiEndpoint, AiSettings } from "../../core/records/ai";
import { defaultRecord } from "../../core/records/schema";
import { nonEmptyText } from "../keys/keyProviders";

// Every feature follows the provider setting (a key of one provider is useless to the other).
export function providerOf(settings: Pick<AiSettings, "provider"> | undefined): KeyProvider {
  return settings?.provider === "chatgpt" ? "chatgpt" : "gemini";
}

// The provider's entry of the `aiEndpoints` record, each empty or missing field from the defaults.
export function endpointOf(provider: KeyProvider, endpoints: Partial<Record<KeyProvider, Partial<AiEndpoint>>> | undefined): AiEndpoint {
  const fallback = defaultRecord("aiEndpoints")[provider];
  const entry = endpoints?.[provider];
  return {
    baseUrl: nonEmptyText(entry?.baseUrl) ?? fallback.baseUrl,
    model: nonEmptyText(entry?.model) ?? fallback.model,
    keyPage: nonEmptyText(entry?.keyPage) ?? fallback.keyPage,
  };
}
