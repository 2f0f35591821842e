import { useEffect, useLayoutEffect, useRef, type RefObject } from "react";
import { Bell, CircleCheck, CircleX, Clock, X } from "lucide-react";
import { clearNotifications, deleteNotification, markAllNotificationsRead } from "../../core/notifications/notificationOperations";
import { notificationAge } from "../../core/notifications/notificationAge";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { useRecordValue } from "../../core/store/rootRecords";
import { useEscapeKey } from "../../core/ui/useEscapeKey";
import type { NotificationEntry } from "../../core/records/notifications";

export const MARK_READ_DELAY_MS = 500;

export interface NotificationCenterProps {
  isOpen: boolean;
  onClose: () => void;
}

function TypeIcon({ type }: { type: string }) {
  const shared = "mt-0.5 h-5 w-5 shrink-0";
  if (type === "success") return <CircleCheck aria-hidden="true" className={`${shared} text-green-400`} />;
  if (type === "error") return <CircleX aria-hidden="true" className={`${shared} text-red-400`} />;
  if (type === "reminder") return <Clock aria-hidden="true" className={`${shared} text-blue-400`} />;
  return <Bell aria-hidden="true" className={`${shared} text-gray-400`} />;
}

function Entry({ entry, now }: { entry: NotificationEntry; now: number }) {
  return (
    <li
      data-notification-type={entry.type}
      className="group relative flex gap-3 rounded-xl px-3 py-2.5 transition-colors hover:bg-white/5"
    >
      <TypeIcon type={String(entry.type)} />
      <div className="min-w-0 flex-1 pr-6">
        <p className={`break-words text-sm ${entry.isRead ? "text-gray-300" : "font-medium text-gray-100"}`}>
          {unescapeHtml(entry.message)}
        </p>
        <p className="mt-0.5 text-xs text-gray-500">{notificationAge(entry.date, now)}</p>
      </div>
      <button
        type="button"
        aria-label="Delete notification"
        onClick={() => deleteNotification(entry.id)}
        className="absolute right-2 top-2 rounded-md p-1 text-gray-400 opacity-0 transition-opacity hover:bg-white/10 hover:text-gray-100 focus-visible:opacity-100 group-hover:opacity-100"
      >
        <X className="h-4 w-4" />
      </button>
    </li>
  );
}

// The panel under the bell. The bell toggles it; Escape and a press outside it close it,
// so it never stays over the controls beneath.
export function NotificationCenter({ isOpen, onClose }: NotificationCenterProps) {
  const entries = useRecordValue("notifications");
  const panel = useRef<HTMLElement>(null);
  useEscapeKey(isOpen, onClose);
  useOutsidePress(isOpen, panel, onClose);

  useEffect(() => {
    if (!isOpen) return;
    const timer = setTimeout(markAllNotificationsRead, MARK_READ_DELAY_MS);
    return () => clearTimeout(timer);
  }, [isOpen]);

  // Grows in from 90 % with a slight overshoot.
  useLayoutEffect(() => {
    if (!isOpen) return;
    panel.current?.animate?.(
      [
        { transform: "scale(0.9)", opacity: 0 },
        { transform: "scale(1)", opacity: 1 },
      ],
      { duration: 300, easing: "cubic-bezier(0.34, 1.56, 0.64, 1)" },
    );
  }, [isOpen]);

  if (!isOpen) return null;
  const now = Date.now();
  return (
    <section
      ref={panel}
      aria-label="Notification centre"
      data-no-context="true"
      className="fixed left-4 right-4 top-16 z-40 flex max-h-[60vh] origin-top-right flex-col overflow-hidden rounded-2xl border border-gray-700/60 bg-gray-900/95 text-gray-100 shadow-2xl sm:left-auto sm:w-96"
    >
      <header className="flex shrink-0 items-center justify-between border-b border-white/10 px-4 py-3">
        <h2 className="text-base font-semibold">Notifications</h2>
        <button
          type="button"
          onClick={clearNotifications}
          className="rounded-md px-2 py-1 text-sm text-teal-300 transition-colors hover:bg-white/10 hover:text-teal-200"
        >
          Clear All
        </button>
      </header>
      {entries.length === 0 ? (
        <div className="flex flex-col items-center gap-3 px-4 py-10 text-gray-500">
          <Bell aria-hidden="true" className="h-12 w-12" />
          <p className="text-sm">No new notifications.</p>
        </div>
      ) : (
        <ul className="min-h-0 flex-1 space-y-1 overflow-y-auto p-2">
          {entries.map((entry) => (
            <Entry key={entry.id} entry={entry} now={now} />
          ))}
        </ul>
      )}
    </section>
  );
}

function useOutsidePress(isActive: boolean, panel: RefObject<HTMLElement | null>, onOutside: () => void): void {
  const handler = useRef(onOutside);
  handler.current = onOutside;
  useEffect(() => {
    if (!isActive) return;
    const onPointerDown = (event: MouseEvent) => {
      const target = event.target instanceof Node ? event.target : null;
      if (!target || panel.current?.contains(target)) return;
      if (target instanceof Element && target.closest('[data-notification-toggle="true"]')) return;
      handler.current();
    };
    document.addEventListener("mousedown", onPointerDown);
    return () => document.removeEventListener("mousedown", onPointerDown);
  }, [isActive, panel]);
}
