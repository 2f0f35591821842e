import { platform } from "../../core/platform";
import { savedEndpoint, savedProvider } from "../settings/aiSettingsOperations";
import { replyOutcome, requestBody, requestUrl, type AiCall } from "./aiProtocol";
import type { AiOutcome, ChatMessage } from "./aiTypes";
import { photoForRequest } from "./requestPhoto";

export type { AiOutcome, ChatMessage } from "./aiTypes";
// Callers outside ai/ take the provider choice from here.
export { providerOf } from "./aiEndpoints";

// Photos as the request carries them: stored pictures fetched, large ones scaled down.
async function withPhotosForRequest(call: AiCall): Promise<AiCall> {
  if (call.kind !== "conversation") return { ...call, photo: await photoForRequest(call.photo) };
  const history: ChatMessage[] = [];
  for (const message of call.history) history.push(message.image ? { ...message, image: await photoForRequest(message.image) } : message);
  return { ...call, history };
}

// Provider and endpoint are read at call time, so a saved change applies to the next request.
async function send(call: AiCall): Promise<AiOutcome> {
  const provider = savedProvider();
  const endpoint = savedEndpoint(provider);
  const body = JSON.stringify(requestBody(provider, endpoint.model, await withPhotosForRequest(call)));
  const response = await platform().http({
    method: "POST",
    url: requestUrl(provider, endpoint),
    headers: { "Content-Type": "application/json" },
    body,
    withKeyOf: provider,
  });
  return replyOutcome(provider, response);
}

// One user turn with a system instruction (the one-shot client's request).
export function requestOneShot(prompt: string, photo: string | null, instruction: string): Promise<AiOutcome> {
  return send({ kind: "oneShot", prompt, photo, instruction });
}

// One user turn without role or system instruction (AI recipe, tip of the day).
export function requestPlain(prompt: string, photo: string | null): Promise<AiOutcome> {
  return send({ kind: "plain", prompt, photo });
}

// The whole conversation with a system instruction (coach chat).
export function requestConversation(history: readonly ChatMessage[], instruction: string): Promise<AiOutcome> {
  return send({ kind: "conversation", history, instruction });
}
