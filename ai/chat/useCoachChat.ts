import { useRef, useState } from "react";
import { newEntryId } from "../../core/dayLog/logData";
import { showToast } from "../../core/notifications/messages";
import { useMounted } from "../../core/ui/useMounted";
import type { ChatMessage } from "../client/aiRequests";
import { useChatHistory } from "./chatHistoryRecord";
import { fetchCoachReply } from "./coachReply";

export interface CoachChat {
  history: ChatMessage[];
  input: string;
  setInput: (text: string) => void;
  photo: string | null;
  attachPhoto: (dataUrl: string) => void;
  removePhoto: () => void;
  isWaiting: boolean;
  // The passed text (an analysis) or else the typed one; the waiting photo goes along.
  send: (text?: string) => Promise<void>;
  clearHistory: () => void;
}

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useCoachChat(provider: string): CoachChat {
  const [history, historyOperations] = useChatHistory();
  const [input, setInput] = useState("");
  const [photo, setPhoto] = useState<string | null>(null);
  const [isWaiting, setWaiting] = useState(false);
  // Guards against a second send in the same frame, before the state has been drawn.
  const waiting = useRef(false);
  const mounted = useMounted();

  const send = async (passed?: string) => {
    const text = passed ?? input.trim();
    if ((text === "" && photo === null) || waiting.current) return;
    const before = history;
    const message: ChatMessage = { id: newEntryId(), role: "user", content: text, image: photo };
    historyOperations.addMessage(message);
    setInput("");
    setPhoto(null);
    waiting.current = true;
    setWaiting(true);
    try {
      const reply = await fetchCoachReply([...before, message], provider);
      // The view was left: the reply is dropped, and a closed view's binding writes nothing more.
      if (!mounted.current) return;
      historyOperations.addMessage({ id: newEntryId(), role: "assistant", content: reply });
    } catch (error) {
      console.error("AI Chat Error:", error);
      if (!mounted.current) return;
      showToast(errorText(error), "error");
      historyOperations.restore(before);
      setInput(message.content);
      setPhoto(message.image ?? null);
    } finally {
      waiting.current = false;
      if (mounted.current) setWaiting(false);
    }
  };

  return {
    history,
    input,
    setInput,
    photo,
    attachPhoto: setPhoto,
    removePhoto: () => setPhoto(null),
    isWaiting,
    send,
    clearHistory: historyOperations.clear,
  };
}
