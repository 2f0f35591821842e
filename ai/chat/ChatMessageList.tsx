import { useEffect, useRef } from "react";
import { Bot } from "lucide-react";
import type { ChatMessage } from "../client/aiRequests";
import { renderChatMarkdown } from "./chatMarkdown";

export interface ChatMessageListProps {
  history: readonly ChatMessage[];
  isWaiting: boolean;
  onLogFood: (answer: string) => void;
  onSaveRecipe: (answer: string) => void;
}

const answerButton = "rounded-md bg-gray-600/70 px-2 py-1 text-xs font-medium text-gray-100 transition-colors hover:bg-gray-500";
const DOT_DELAYS = ["0s", "0.2s", "0.4s"];

function AssistantAvatar() {
  return (
    <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-purple-600" aria-hidden="true">
      <Bot className="h-5 w-5 text-white" />
    </span>
  );
}

function MessageBody({ message }: { message: ChatMessage }) {
  const content = String(message.content ?? "");
  return (
    <>
      {message.image && <img src={message.image} alt="Attached photo" className="mb-2 max-h-60 rounded-lg" />}
      {/* The text is escaped before the mark-up tags are made. */}
      {content !== "" && <div className="space-y-2 break-words" dangerouslySetInnerHTML={{ __html: renderChatMarkdown(content) }} />}
    </>
  );
}

export function ChatMessageList({ history, isWaiting, onLogFood, onSaveRecipe }: ChatMessageListProps) {
  const list = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const element = list.current;
    element?.scrollTo?.({ top: element.scrollHeight, behavior: "smooth" });
  }, [history]);

  if (history.length === 0 && !isWaiting) {
    return (
      <div className="flex flex-1 flex-col items-center justify-center gap-3 text-center text-gray-400">
        <Bot className="h-20 w-20 text-purple-300" aria-hidden="true" />
        <h2 className="text-2xl font-bold text-gray-100">Fenruda AI</h2>
        <p>Ask me anything about fitness and nutrition!</p>
      </div>
    );
  }

  return (
    <div ref={list} className="min-h-0 flex-1 overflow-y-auto pr-1">
      <ol aria-label="Conversation" className="flex flex-col gap-4">
        {history.map((message) =>
          message.role === "user" ? (
            <li key={message.id} className="flex justify-end">
              <div className="max-w-[80%] rounded-2xl rounded-br-sm bg-teal-600 px-4 py-2 text-white">
                <MessageBody message={message} />
              </div>
            </li>
          ) : (
            <li key={message.id} className="flex items-start gap-2">
              <AssistantAvatar />
              <div className="max-w-[80%] rounded-2xl rounded-tl-sm bg-gray-700 px-4 py-2 text-gray-100">
                <MessageBody message={message} />
                <div className="mt-2 flex gap-2 border-t border-gray-600 pt-2">
                  <button type="button" className={answerButton} onClick={() => onLogFood(String(message.content ?? ""))}>
                    Log Food
                  </button>
                  <button type="button" className={answerButton} onClick={() => onSaveRecipe(String(message.content ?? ""))}>
                    Save Recipe
                  </button>
                </div>
              </div>
            </li>
          ),
        )}
        {isWaiting && (
          <li className="flex items-center gap-2" aria-label="Waiting for the reply">
            <AssistantAvatar />
            <div className="flex gap-1 rounded-2xl bg-gray-700 px-4 py-3">
              {DOT_DELAYS.map((delay) => (
                <span key={delay} className="h-2 w-2 animate-bounce rounded-full bg-gray-300" style={{ animationDelay: delay }} />
              ))}
            </div>
          </li>
        )}
      </ol>
    </div>
  );
}
