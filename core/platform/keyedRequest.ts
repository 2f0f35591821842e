import type { KeyProvider } from "./platform";

// Where each provider's key may be sent when its endpoint record says nothing.
// The host keeps the same defaults (host/src/secrets).
export const DEFAULT_KEY_ORIGINS: Record<KeyProvider, string> = {
  gemini: "https://generativelanguage.googleapis.com",
  chatgpt: "https://api.openai.com",
};

function originOf(url: string): string | null {
  try {
    const parsed = new URL(url);
    return parsed.protocol === "https:" || parsed.protocol === "http:" ? parsed.origin : null;
  } catch {
    return null;
  }
}

// The configured base URL of the provider in a stored `aiEndpoints` value, if usable.
export function configuredKeyOrigin(provider: KeyProvider, endpoints: unknown): string {
  const entry = (endpoints as Record<string, { baseUrl?: unknown } | undefined> | null | undefined)?.[provider];
  const configured = typeof entry?.baseUrl === "string" ? originOf(entry.baseUrl) : null;
  return configured ?? DEFAULT_KEY_ORIGINS[provider];
}

// The header carrying the key, or null when the URL is not the provider's endpoint
// (then the request goes out without any key).
export function keyHeader(provider: KeyProvider, url: string, keyOrigin: string, key: string): [string, string] | null {
  if (key === "" || originOf(url) !== keyOrigin) return null;
  return provider === "gemini" ? ["x-goog-api-key", key] : ["Authorization", `Bearer ${key}`];
}
