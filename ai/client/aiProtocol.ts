import type { HttpResponse, KeyProvider } from "../../core/platform";
import type { AiEndpoint } from "../../core/records/ai";
import type { AiOutcome, ChatMessage, Turn } from "./aiTypes";
import { geminiConversationBody, geminiOneShotBody, geminiPlainBody } from "./geminiBodies";
import { openAiChatBody } from "./openAiBodies";

// The three requests the AI features make.
export type AiCall =
  | { kind: "oneShot"; prompt: string; photo: string | null; instruction: string }
  | { kind: "plain"; prompt: string; photo: string | null }
  | { kind: "conversation"; history: readonly ChatMessage[]; instruction: string };

// The key is not part of the address: the host adds it as a header.
export function requestUrl(provider: KeyProvider, endpoint: AiEndpoint): string {
  const base = endpoint.baseUrl.replace(/\/+$/, "");
  return provider === "chatgpt" ? `${base}/v1/chat/completions` : `${base}/v1beta/models/${endpoint.model}:generateContent`;
}

const turnsOf = (history: readonly ChatMessage[]): Turn[] =>
  history.map((message) => ({ role: message.role, text: message.content, photo: message.image }));

export function requestBody(provider: KeyProvider, model: string, call: AiCall): unknown {
  if (provider === "chatgpt") {
    if (call.kind === "conversation") return openAiChatBody(model, call.instruction, turnsOf(call.history));
    const instruction = call.kind === "oneShot" ? call.instruction : null;
    return openAiChatBody(model, instruction, [{ role: "user", text: call.prompt, photo: call.photo }]);
  }
  switch (call.kind) {
    case "oneShot":
      return geminiOneShotBody(call.prompt, call.photo, call.instruction);
    case "plain":
      return geminiPlainBody(call.prompt, call.photo);
    case "conversation":
      return geminiConversationBody(turnsOf(call.history), call.instruction);
  }
}

// Follows a path of member names and indexes, undefined wherever it breaks off.
function valueAt(value: unknown, path: ReadonlyArray<string | number>): unknown {
  let current = value;
  for (const step of path) {
    if (current === null || typeof current !== "object") return undefined;
    current = (current as Record<string | number, unknown>)[step];
  }
  return current;
}

const REPLY_PATHS: Record<KeyProvider, ReadonlyArray<string | number>> = {
  gemini: ["candidates", 0, "content", "parts", 0, "text"],
  chatgpt: ["choices", 0, "message", "content"],
};

// The service's own `error.message`; for a body that is not JSON, the JSON reader's message.
function refusalMessage(body: string): string | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch (error) {
    return error instanceof Error ? error.message : String(error);
  }
  const message = valueAt(parsed, ["error", "message"]);
  return typeof message === "string" && message !== "" ? message : null;
}

// A success whose body is not JSON counts as a reply without text.
function replyText(provider: KeyProvider, body: string): unknown {
  try {
    return valueAt(JSON.parse(body), REPLY_PATHS[provider]);
  } catch {
    return undefined;
  }
}

export function replyOutcome(provider: KeyProvider, response: HttpResponse): AiOutcome {
  if (response.status < 200 || response.status > 299) return { kind: "refused", message: refusalMessage(response.body) };
  const text = replyText(provider, response.body);
  return typeof text === "string" && text !== "" ? { kind: "text", text } : { kind: "empty" };
}
