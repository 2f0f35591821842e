import type { ChatMessage } from "../client/aiRequests";

export interface RequestBudget {
  maxMessages: number;
  maxPhotos: number;
  // Characters of message text and photo data URLs together.
  maxCharacters: number;
}

// Providers refuse requests of about 20 MB (and charge for every token sent). The
// stored history keeps everything; a request carries the latest messages that fit.
// One photo of the 4 MiB limit is about 5.6 MB as a data URL, so the default leaves
// room for it beside the conversation text.
export const REQUEST_BUDGET: RequestBudget = {
  maxMessages: 40,
  maxPhotos: 3,
  maxCharacters: 8 * 1024 * 1024,
};

const sizeOf = (message: ChatMessage) => (message.content?.length ?? 0) + (message.image?.length ?? 0);

// The newest messages within the budget, oldest first. The newest message always goes,
// whatever its size; the window never begins with an assistant message, since Gemini
// wants a conversation to open with the user.
export function historyForRequest(history: readonly ChatMessage[], budget: RequestBudget = REQUEST_BUDGET): ChatMessage[] {
  if (history.length === 0) return [];
  let start = history.length - 1;
  let photos = history[start].image ? 1 : 0;
  let characters = sizeOf(history[start]);
  while (start > 0 && history.length - start < budget.maxMessages) {
    const older = history[start - 1];
    const nextPhotos = photos + (older.image ? 1 : 0);
    const nextCharacters = characters + sizeOf(older);
    if (nextPhotos > budget.maxPhotos || nextCharacters > budget.maxCharacters) break;
    start -= 1;
    photos = nextPhotos;
    characters = nextCharacters;
  }
  while (start < history.length - 1 && history[start].role === "assistant") start += 1;
  return history.slice(start);
}
