import type { KeyProvider } from "../../core/platform";

// Every provider that keeps a key of its own, in the order the settings show them.
export const KEY_PROVIDERS: readonly KeyProvider[] = ["gemini", "chatgpt"];

export type ProviderKeys = Record<KeyProvider, string>;

export const nonEmptyText = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);
