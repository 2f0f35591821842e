import type { KeyProvider } from "../../core/platform";
import { defaultRecord } from "../../core/store/recordKeys";
import type { AiEndpoint } from "../../core/store/recordTypes";

const text = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

// The provider's entry of a stored `aiEndpoints` value, each missing field from the defaults.
export function endpointOf(provider: KeyProvider, endpoints: unknown): AiEndpoint {
  const fallback = defaultRecord("aiEndpoints")[provider];
  const entry = (endpoints as Record<string, Partial<Record<keyof AiEndpoint, unknown>> | undefined> | null | undefined)?.[provider];
  return {
    baseUrl: text(entry?.baseUrl) ?? fallback.baseUrl,
    model: text(entry?.model) ?? fallback.model,
    keyPage: text(entry?.keyPage) ?? fallback.keyPage,
  };
}
