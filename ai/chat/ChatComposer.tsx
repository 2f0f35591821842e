import type { KeyboardEvent, ReactElement } from "react";
import { ImagePlus, Send, X } from "lucide-react";

export interface ChatComposerProps {
  input: string;
  onInputChange: (text: string) => void;
  photo: string | null;
  // The hidden file input, and what opens it.
  photoInput: ReactElement;
  onChoosePhoto: () => void;
  onRemovePhoto: () => void;
  onSend: () => void;
  isWaiting: boolean;
}

export function ChatComposer({ input, onInputChange, photo, photoInput, onChoosePhoto, onRemovePhoto, onSend, isWaiting }: ChatComposerProps) {
  const sendOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    // Enter that confirms an input-method composition is not a send.
    if (event.key !== "Enter" || event.nativeEvent.isComposing) return;
    event.preventDefault();
    onSend();
  };

  return (
    <div className="flex flex-col gap-2">
      {photo && (
        <div className="relative w-fit">
          <img src={photo} alt="Photo to send" className="h-20 w-20 rounded-lg object-cover" />
          <button
            type="button"
            aria-label="Remove photo"
            onClick={onRemovePhoto}
            className="absolute -top-2 -right-2 rounded-full bg-red-600 p-1 text-white hover:bg-red-500"
          >
            <X className="h-3 w-3" />
          </button>
        </div>
      )}
      <div className="flex items-center gap-2">
        <button
          type="button"
          title="Upload Image"
          aria-label="Upload Image"
          onClick={onChoosePhoto}
          className="rounded-lg bg-gray-700 p-2 text-gray-200 transition-colors hover:bg-gray-600"
        >
          <ImagePlus className="h-5 w-5" />
        </button>
        {photoInput}
        <input
          type="text"
          aria-label="Message"
          placeholder="Ask Fenruda AI..."
          value={input}
          onChange={(event) => onInputChange(event.target.value)}
          onKeyDown={sendOnEnter}
          className="min-w-0 flex-1 rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none"
        />
        <button
          type="button"
          onClick={onSend}
          disabled={isWaiting}
          className="flex items-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50"
        >
          <Send className="h-4 w-4" aria-hidden="true" />
          Send
        </button>
      </div>
    </div>
  );
}
