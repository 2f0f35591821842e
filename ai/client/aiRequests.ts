import type { KeyProvider } from "../../core/platform";
import type { AiSettings } from "../../core/store/recordTypes";

// A message of the coach chat's history, oldest first.
export interface ChatMessage {
  id: number;
  role: "user" | "assistant";
  content: string;
  // User messages only: the attached photo as a data URL.
  image?: string | null;
}

// What a provider answered. Transport failures reject instead.
export type AiOutcome =
  | { kind: "text"; text: string } // a success status with non-empty text at the reply path
  | { kind: "empty" } // a success status without text
  | { kind: "refused"; message: string | null }; // any other status: the `message` of its `error` object, if any

// Every feature follows the provider setting (a key of one provider is useless to the other).
export function providerOf(settings: Pick<AiSettings, "provider"> | undefined): KeyProvider {
  return settings?.provider === "chatgpt" ? "chatgpt" : "gemini";
}

// One user turn with a system instruction (the one-shot client's request).
export function requestOneShot(prompt: string, photo: string | null, instruction: string): Promise<AiOutcome> {
  void prompt; void photo; void instruction;
  throw new Error("not built yet");
}

// One user turn without role or system instruction (AI recipe, tip of the day).
export function requestPlain(prompt: string, photo: string | null): Promise<AiOutcome> {
  void prompt; void photo;
  throw new Error("not built yet");
}

// The whole conversation with a system instruction (coach chat).
export function requestConversation(history: readonly ChatMessage[], instruction: string): Promise<AiOutcome> {
  void history; void instruction;
  throw new Error("not built yet");
}
