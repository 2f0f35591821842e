import { isCurrentKeySet } from "../keys/apiKeyStore";
import { requestOneShot } from "./aiRequests";

export const NO_KEY_MESSAGE = "AI features require an API Key, please configure it in Settings.";
export const NO_RESPONSE_MESSAGE = "Failed to get response from AI.";
export const EMPTY_REPLY_MESSAGE = "Received an empty or invalid response from the AI.";

// A failure whose text is shown to the user as it is.
export class AiGenerationFailure extends Error {
  constructor(message: string) {
    super(message);
    this.name = "AiGenerationFailure";
  }
}

// The reply text of one one-shot request; every failure rejects, a missing key before any request.
export async function generateOneShot(prompt: string, photo: string | null, instruction: string): Promise<string> {
  if (!isCurrentKeySet()) throw new AiGenerationFailure(NO_KEY_MESSAGE);
  const outcome = await requestOneShot(prompt, photo, instruction);
  switch (outcome.kind) {
    case "text":
      return outcome.text;
    case "empty":
      throw new AiGenerationFailure(EMPTY_REPLY_MESSAGE);
    case "refused":
      throw new AiGenerationFailure(outcome.message ?? NO_RESPONSE_MESSAGE);
  }
}

export function failureText(failure: unknown): string {
  return failure instanceof Error && failure.message !== "" ? failure.message : NO_RESPONSE_MESSAGE;
}
