import type { Turn } from "./aiTypes";

type UserContent = { type: "text"; text: string } | { type: "image_url"; image_url: { url: string } };

export type OpenAiMessage =
  | { role: "system"; content: string }
  | { role: "user"; content: UserContent[] }
  | { role: "assistant"; content: string };

export interface OpenAiBody {
  model: string;
  messages: OpenAiMessage[];
}

// The text element is there even when empty; the photo travels as the whole data URL.
function messageOf(turn: Turn): OpenAiMessage {
  if (turn.role === "assistant") return { role: "assistant", content: turn.text };
  const content: UserContent[] = [{ type: "text", text: turn.text }];
  if (turn.photo) content.push({ type: "image_url", image_url: { url: turn.photo } });
  return { role: "user", content };
}

// A null instruction (the plain request) sends no system message.
export function openAiChatBody(model: string, instruction: string | null, turns: readonly Turn[]): OpenAiBody {
  const system: OpenAiMessage[] = instruction === null ? [] : [{ role: "system", content: instruction }];
  return { model, messages: [...system, ...turns.map(messageOf)] };
}
