import { useCallback, useEffect, useRef, useState } from "react";
import { ChevronRight, LayoutGrid } from "lucide-react";
import type { NavigationItem } from "../../core/navigation/navigationItems";
import { useCatalogue } from "../../core/shell/catalogueContext";
import type { TaskbarProps } from "../../core/shell/shellParts";
import { useRecordValue } from "../../core/store/rootRecords";
import { useWindowWidth, WIDE_WINDOW_PX } from "../useWindowWidth";
import { itemsForKeys, taskbarActionsOf, taskbarVisibleCount } from "./quickAccessLists";
import { QuickAccessPanel } from "./QuickAccessPanel";

export const TASKBAR_IDLE_MS = 5_000;
const STRIP_BUTTON_PX = 56;

export function Taskbar({ view, setView, onOpenTimer, onOpenQuickAccessSettings }: TaskbarProps) {
  const { navigationItems } = useCatalogue();
  const preferences = useRecordValue("appPreferences");
  const width = useWindowWidth();
  const [isExpanded, setExpanded] = useState(false);
  const [isPanelOpen, setPanelOpen] = useState(false);
  const [isIdle, setIdle] = useState(false);

  const open = useRef({ isExpanded, isPanelOpen });
  open.current = { isExpanded, isPanelOpen };
  const idleTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const wake = useCallback(() => {
    setIdle(false);
    clearTimeout(idleTimer.current);
    idleTimer.current = setTimeout(() => {
      if (!open.current.isExpanded && !open.current.isPanelOpen) setIdle(true);
    }, TASKBAR_IDLE_MS);
  }, []);

  // Also at start: an untouched bar goes idle after the same delay.
  useEffect(() => {
    wake();
  }, [isExpanded, isPanelOpen, wake]);
  useEffect(() => () => clearTimeout(idleTimer.current), []);

  const visibleCount = taskbarVisibleCount(width, preferences.taskbarActions);
  const actions = itemsForKeys(navigationItems, taskbarActionsOf(preferences)).slice(0, visibleCount);
  const isSunk = isIdle && width >= WIDE_WINDOW_PX;

  const choose = (item: NavigationItem) => {
    if (item.action === "openStopwatch") onOpenTimer();
    else if (item.view) setView(item.view);
    setExpanded(false);
    setPanelOpen(false);
  };

  return (
    <>
      {isPanelOpen && (
        <QuickAccessPanel
          view={view}
          onChoose={choose}
          onClose={() => setPanelOpen(false)}
          onAddApp={onOpenQuickAccessSettings}
          onActivity={wake}
        />
      )}
      <div
        role="toolbar"
        aria-label="Taskbar"
        data-no-context="true"
        data-idle={isIdle}
        data-sunk={isSunk}
        onMouseEnter={wake}
        onTouchStart={wake}
        className={`fixed bottom-4 left-1/2 z-40 flex -translate-x-1/2 items-center gap-2 rounded-full border border-gray-700 bg-gray-900/95 p-2 text-gray-100 shadow-2xl transition-transform duration-500 ${
          isSunk ? "translate-y-10" : "translate-y-0"
        }`}
      >
        <button
          type="button"
          aria-label="Maximize"
          aria-expanded={isPanelOpen}
          title="Maximize"
          onClick={() => {
            setPanelOpen((wasOpen) => !wasOpen);
            setExpanded(false);
          }}
          className={`flex h-12 w-12 shrink-0 items-center justify-center rounded-full transition-colors ${
            isPanelOpen ? "bg-teal-500 text-white" : "bg-gray-800 hover:bg-gray-700"
          }`}
        >
          <LayoutGrid className="h-5 w-5" />
        </button>
        <div
          data-testid="taskbar-strip"
          inert={!isExpanded}
          style={{ maxWidth: isExpanded ? actions.length * STRIP_BUTTON_PX : 0 }}
          className={`flex items-center gap-2 overflow-hidden transition-[max-width,opacity] duration-300 ${
            isExpanded ? "opacity-100" : "opacity-0"
          }`}
        >
          {actions.map((item) => {
            const Icon = item.icon;
            const isCurrent = item.view !== undefined && item.view === view;
            return (
              <button
                key={item.key}
                type="button"
                aria-label={item.label}
                title={item.label}
                aria-current={isCurrent ? "page" : undefined}
                onClick={() => choose(item)}
                className={`flex h-12 w-12 shrink-0 items-center justify-center rounded-full transition-colors ${
                  isCurrent ? "bg-teal-500 text-white" : "bg-gray-800 hover:bg-gray-700"
                }`}
              >
                <Icon className="h-5 w-5" />
              </button>
            );
          })}
        </div>
        <button
          type="button"
          aria-label="Taskbar actions"
          aria-expanded={isExpanded}
          onClick={() => {
            setExpanded((wasExpanded) => !wasExpanded);
            setPanelOpen(false);
          }}
          className="flex h-12 w-12 shrink-0 items-center justify-center rounded-full bg-gray-800 transition-colors hover:bg-gray-700"
        >
          <ChevronRight className={`h-5 w-5 transition-transform duration-300 ${isExpanded ? "rotate-180" : ""}`} />
        </button>
      </div>
    </>
  );
}
