import type { Turn } from "./aiTypes";
import { splitDataUrl, type InlinePhoto } from "./dataUrl";

export type GeminiPart = { text: string } | { inlineData: InlinePhoto };

interface GeminiContent {
  role?: "user" | "model";
  parts: GeminiPart[];
}

export interface GeminiBody {
  contents: GeminiContent[];
  systemInstruction?: { parts: [{ text: string }] };
}

// A single prompt always carries its text part; a history message only when it has text.
function partsOf(text: string, photo: string | null | undefined, keepEmptyText: boolean): GeminiPart[] {
  const parts: GeminiPart[] = keepEmptyText || text !== "" ? [{ text }] : [];
  if (photo) parts.push({ inlineData: splitDataUrl(photo) });
  return parts;
}

const instructionOf = (text: string) => ({ parts: [{ text }] as [{ text: string }] });

export function geminiOneShotBody(prompt: string, photo: string | null, instruction: string): GeminiBody {
  return { contents: [{ role: "user", parts: partsOf(prompt, photo, true) }], systemInstruction: instructionOf(instruction) };
}

// No role and no system instruction.
export function geminiPlainBody(prompt: string, photo: string | null): GeminiBody {
  return { contents: [{ parts: partsOf(prompt, photo, true) }] };
}

export function geminiConversationBody(history: readonly Turn[], instruction: string): GeminiBody {
  return {
    contents: history.map((turn) => ({
      role: turn.role === "assistant" ? "model" : "user",
      parts: partsOf(turn.text, turn.photo, false),
    })),
    systemInstruction: instructionOf(instruction),
  };
}
