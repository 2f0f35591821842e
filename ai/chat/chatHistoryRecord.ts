import { useEffect, useState, useSyncExternalStore } from "react";
import { persistentRecord, type RecordBinding, type RecordUpdate } from "../../core/store/persistentRecord";
import { flushPendingWrites } from "../../core/store/writeScheduler";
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

// Bound while the view is shown: read once when it opens, written after every change.
export function useChatHistory(): [ChatMessage[], (update: RecordUpdate<ChatMessage[]>) => void] {
  const [binding] = useState(bindChatHistory);
  const history = useSyncExternalStore(binding.subscribe, binding.get, binding.get);
  // The next opening binds afresh and reads the store, so a write still waiting
  // for the next frame must land when the view closes.
  useEffect(() => () => flushPendingWrites(), []);
  return [history, binding.set];
}
