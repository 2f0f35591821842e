import { useId, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { X } from "lucide-react";
import { useEscapeKey } from "./useEscapeKey";

export type ModalSize = "sm" | "md" | "lg" | "xl" | "2xl" | "3xl";

// 24, 28, 32, 36, 42 and 48 rem.
const PANEL_WIDTH: Record<ModalSize, string> = {
  sm: "max-w-sm",
  md: "max-w-md",
  lg: "max-w-lg",
  xl: "max-w-xl",
  "2xl": "max-w-2xl",
  "3xl": "max-w-3xl",
};

export interface ModalProps {
  isOpen: boolean;
  onClose: () => void;
  title: ReactNode;
  children?: ReactNode;
  size?: ModalSize;
  headerActions?: ReactNode;
}

// The one window frame of the application. A click on the backdrop deliberately does
// nothing, so a half-filled form is not lost by a stray click.
export function Modal({ isOpen, onClose, title, children, size = "md", headerActions }: ModalProps) {
  const titleId = useId();
  useEscapeKey(isOpen, onClose);
  if (!isOpen) return null;
  // Portalled to the body: a transformed ancestor would otherwise trap a fixed frame.
  return createPortal(
    <div
      data-no-context="true"
      className="fixed inset-0 z-50 flex items-center justify-center bg-black/70 p-4"
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        className={`animate-fade-in flex w-full flex-col rounded-2xl border border-gray-700 bg-gray-900 text-gray-100 shadow-2xl ${PANEL_WIDTH[size]}`}
      >
        <header className="flex items-center justify-between gap-3 border-b border-gray-700/70 px-5 py-4">
          <h2 id={titleId} className="min-w-0 truncate text-lg font-semibold">
            {title}
          </h2>
          <div className="flex shrink-0 items-center gap-2">
            {headerActions}
            <button
              type="button"
              aria-label="Close"
              onClick={onClose}
              className="rounded-full p-1.5 text-gray-400 transition-colors hover:bg-white/10 hover:text-white"
            >
              <X className="h-5 w-5" />
            </button>
          </div>
        </header>
        <div className="max-h-[85vh] overflow-y-auto p-5">{children}</div>
      </div>
    </div>,
    document.body,
  );
}
