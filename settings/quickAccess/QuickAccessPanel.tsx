import { useLayoutEffect, useRef } from "react";
import { ChevronDown, Plus } from "lucide-react";
import type { NavigationItem } from "../../core/navigation/navigationItems";
import { useCatalogue } from "../../core/shell/catalogueContext";
import { useRecordValue } from "../../core/store/rootRecords";
import { itemsForKeys, quickAccessAppsOf } from "./quickAccessLists";

export interface QuickAccessPanelProps {
  view: string;
  onChoose: (item: NavigationItem) => void;
  onClose: () => void;
  onAddApp: () => void;
  // Any pointer or touch on the panel keeps the taskbar awake.
  onActivity: () => void;
}

// Grows in from 90 % with a slight overshoot; skipped where the page cannot animate.
function useGrowIn() {
  const ref = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const panel = ref.current;
    if (typeof panel?.animate !== "function") return;
    panel.animate(
      [
        { opacity: 0, transform: "translateX(-50%) scale(0.9)" },
        { opacity: 1, transform: "translateX(-50%) scale(1)" },
      ],
      { duration: 300, easing: "cubic-bezier(0.34, 1.56, 0.64, 1)" },
    );
  }, []);
  return ref;
}

export function QuickAccessPanel({ view, onChoose, onClose, onAddApp, onActivity }: QuickAccessPanelProps) {
  const { navigationItems } = useCatalogue();
  const preferences = useRecordValue("appPreferences");
  const apps = quickAccessAppsOf(preferences);
  const items = itemsForKeys(navigationItems, apps);
  const ref = useGrowIn();

  return (
    <div
      ref={ref}
      role="dialog"
      aria-label="Quick Access"
      data-no-context="true"
      onMouseEnter={onActivity}
      onTouchStart={onActivity}
      style={{ transform: "translateX(-50%)" }}
      className="fixed bottom-20 left-1/2 z-40 max-h-[45vh] w-[95%] max-w-lg origin-bottom overflow-y-auto rounded-2xl border border-gray-700 bg-gray-900/95 p-4 text-gray-100 shadow-2xl"
    >
      <div className="mb-3 flex items-center justify-between">
        <h2 className="text-lg font-semibold">Quick Access</h2>
        <button
          type="button"
          aria-label="Close Quick Access"
          onClick={onClose}
          className="rounded-full p-1.5 text-gray-400 transition-colors hover:bg-white/10 hover:text-white"
        >
          <ChevronDown className="h-5 w-5" />
        </button>
      </div>
      <ul className="grid grid-cols-4 gap-3">
        {items.map((item) => {
          const Icon = item.icon;
          const isCurrent = item.view !== undefined && item.view === view;
          return (
            <li key={item.key}>
              <button
                type="button"
                onClick={() => onChoose(item)}
                aria-current={isCurrent ? "page" : undefined}
                className="flex w-full flex-col items-center gap-1.5 rounded-xl p-1 text-xs text-gray-300 transition-colors hover:text-white"
              >
                <span
                  className={`flex h-12 w-12 items-center justify-center rounded-2xl transition-colors ${
                    isCurrent ? "bg-teal-500 text-white" : "bg-gray-800 hover:bg-gray-700"
                  }`}
                >
                  <Icon className="h-6 w-6" />
                </span>
                <span className="text-center leading-tight">{item.label}</span>
              </button>
            </li>
          );
        })}
        {apps.length < navigationItems.length && (
          <li>
            <button
              type="button"
              onClick={onAddApp}
              className="flex w-full flex-col items-center gap-1.5 rounded-xl p-1 text-xs text-gray-400 transition-colors hover:text-white"
            >
              <span className="flex h-12 w-12 items-center justify-center rounded-2xl border-2 border-dashed border-gray-600">
                <Plus className="h-6 w-6" />
              </span>
              <span className="text-center leading-tight">Add App</span>
            </button>
          </li>
        )}
      </ul>
    </div>
  );
}
