import { useState, useSyncExternalStore, type CSSProperties, type TouchEvent } from "react";
import { CircleCheck, CircleX } from "lucide-react";
import { dismissToast, toastStore } from "../notifications/messages";
import { isSwipeDismissal, swipeOffset, swipeOpacity } from "./toastSwipe";

interface Drag {
  startY: number;
  height: number;
  offset: number;
}

const HIDDEN: CSSProperties = { transform: "translate(-50%, -150%)", opacity: 0 };

// Always mounted so that it can slide out as well as in.
export function Toast() {
  const toast = useSyncExternalStore(toastStore.subscribe, toastStore.get, toastStore.get);
  const [drag, setDrag] = useState<Drag | null>(null);

  const style: CSSProperties = !toast.show
    ? HIDDEN
    : drag
      ? {
          transform: `translate(-50%, ${drag.offset}px)`,
          opacity: swipeOpacity(drag.offset, drag.height),
          transition: "none",
        }
      : { transform: "translate(-50%, 0)", opacity: 1 };

  const onTouchStart = (event: TouchEvent<HTMLDivElement>) => {
    const touch = event.touches[0];
    if (!toast.show || !touch) return;
    setDrag({ startY: touch.clientY, height: event.currentTarget.offsetHeight, offset: 0 });
  };
  const onTouchMove = (event: TouchEvent<HTMLDivElement>) => {
    const touch = event.touches[0];
    if (!touch) return;
    setDrag((current) => current && { ...current, offset: swipeOffset(current.startY, touch.clientY) });
  };
  const onTouchEnd = () => {
    if (drag && isSwipeDismissal(drag.offset, drag.height)) dismissToast();
    setDrag(null);
  };

  const Icon = toast.type === "success" ? CircleCheck : CircleX;
  return (
    <div
      role="status"
      aria-live="polite"
      aria-hidden={!toast.show}
      data-no-context="true"
      data-toast-type={toast.type}
      style={style}
      onTouchStart={onTouchStart}
      onTouchMove={onTouchMove}
      onTouchEnd={onTouchEnd}
      onTouchCancel={() => setDrag(null)}
      className={`fixed left-1/2 top-4 z-[100] w-[90%] max-w-sm transition-[transform,opacity] duration-500 ease-out ${
        toast.show ? "" : "pointer-events-none"
      }`}
    >
      <div className="flex items-center gap-3 rounded-2xl border border-gray-700 bg-gray-800/95 px-4 py-3 text-sm text-gray-100 shadow-xl">
        <Icon
          aria-hidden="true"
          className={`h-5 w-5 shrink-0 ${toast.type === "success" ? "text-green-400" : "text-red-400"}`}
        />
        <p className="min-w-0 flex-1 break-words">{toast.message}</p>
        {toast.show && toast.action && (
          <button
            type="button"
            onClick={() => {
              const { run } = toast.action!;
              dismissToast();
              run();
            }}
            className="shrink-0 rounded-lg px-2 py-1 font-semibold text-teal-300 hover:bg-gray-700 hover:text-teal-200"
          >
            {toast.action.label}
          </button>
        )}
      </div>
    </div>
  );
}
