import { requestConversation, type AiOutcome, type ChatMessage } from "../client/aiRequests";
import { historyForRequest } from "./requestWindow";

export const COACH_INSTRUCTION =
  "You are Fenruda, a world-class AI fitness and nutrition expert integrated into the Fenruda app. Your primary role is to provide safe, helpful, encouraging, and accurate advice on fitness and nutrition. When a user asks for nutritional information about a food, provide the name, calories, protein, carbs, and fat. When a user asks for a recipe, provide a name, a list of ingredients, and the nutritional information (calories, protein, carbs, fat). Format your responses clearly. You can also analyze daily or weekly summaries provided by the user, comparing their intake and exercise against their goals, and offer constructive feedback. You can answer general fitness and health questions.";

export const INVALID_REPLY_MESSAGE = "Received an invalid response structure from the AI provider.";

export function failureText(outcome: Exclude<AiOutcome, { kind: "text" }>, provider: string): string {
  if (outcome.kind === "empty") return INVALID_REPLY_MESSAGE;
  return outcome.message || `Failed to fetch response from ${provider}.`;
}

// The coach's next answer to the conversation; rejects with the text to show the user.
export async function fetchCoachReply(history: readonly ChatMessage[], provider: string): Promise<string> {
  const outcome = await requestConversation(historyForRequest(history), COACH_INSTRUCTION);
  if (outcome.kind === "text") return outcome.text;
  throw new Error(failureText(outcome, provider));
}
