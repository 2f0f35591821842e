// The only writers of the chat history. The history is bound while the chat is shown,
// so its operations act on that binding rather than on a root record.
import { persistentRecord, type RecordBinding } from "../../core/store/persistentRecord";
import type { ChatMessage } from "../client/aiRequests";

export const CHAT_HISTORY_KEY = "aiChatHistory";

const isHistory = (value: unknown): value is ChatMessage[] =>
  Array.isArray(value) && value.every((message) => typeof message === "object" && message !== null);

// Kept as plain JSON (photos and emoji would not survive the encoded form). Valid JSON
// of another shape is as unreadable as broken text: the conversation starts empty.
export function bindChatHistory(): RecordBinding<ChatMessage[]> {
  const binding = persistentRecord<ChatMessage[]>(CHAT_HISTORY_KEY, [], { form: "plain" });
  if (!isHistory(binding.get())) {
    console.error(`Error reading from localStorage for key "${CHAT_HISTORY_KEY}":`, new TypeError("The stored chat history is not a list of messages"));
    binding.set([]);
  }
  return binding;
}

export interface ChatHistoryOperations {
  addMessage(message: ChatMessage): void;
  // Back to an earlier history, as after a failed send.
  restore(history: ChatMessage[]): void;
  clear(): void;
}

export function chatHistoryOperations(binding: RecordBinding<ChatMessage[]>): ChatHistoryOperations {
  return {
    addMessage: (message) => binding.set((history) => [...history, message]),
    restore: (history) => binding.set(history),
    clear: () => binding.set([]),
  };
}
