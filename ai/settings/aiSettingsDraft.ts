import type { KeyProvider } from "../../core/platform";
import type { AiSettings } from "../../core/records/ai";

export const PROVIDER_CHOICES: ReadonlyArray<{ value: KeyProvider; label: string }> = [
  { value: "gemini", label: "Gemini" },
  { value: "chatgpt", label: "ChatGPT (OpenAI)" },
];

// Absent means shown.
export const isTipCardShown = (settings: Partial<AiSettings>): boolean => settings.isTodaysTipVisible !== false;

// Hiding the tip card also stops the AI from writing tips for it.
export function withTipCard(settings: AiSettings, isShown: boolean): AiSettings {
  return isShown ? { ...settings, isTodaysTipVisible: true } : { ...settings, isTodaysTipVisible: false, isAiTipsEnabled: false };
}
