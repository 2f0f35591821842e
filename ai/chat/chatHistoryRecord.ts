import { useEffect, useState, useSyncExternalStore } from "react";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import type { ChatMessage } from "../client/aiRequests";
import { bindChatHistory, chatHistoryOperations, type ChatHistoryOperations } from "./chatHistoryOperations";

// Bound while the view is shown: read once when it opens, written after every change.
export function useChatHistory(): [ChatMessage[], ChatHistoryOperations] {
  const [bound] = useState(() => {
    const binding = bindChatHistory();
    return { binding, operations: chatHistoryOperations(binding) };
  });
  const history = useSyncExternalStore(bound.binding.subscribe, bound.binding.get, bound.binding.get);
  // The next opening binds afresh and reads the store, so a write still waiting
  // for the next frame must land when the view closes.
  useEffect(() => () => flushPendingWrites(), []);
  return [history, bound.operations];
}
