import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useRecordValue } from "../store/rootRecords";
import { useEscapeKey } from "../ui/useEscapeKey";
import { useCatalogue } from "./catalogueContext";
import { contextMenuEntries } from "./contextMenuEntries";
import { placeContextMenu } from "./contextMenuPlacement";
import type { ContextMenuState } from "./shellState";

export interface ContextMenuProps {
  state: ContextMenuState;
  onNavigate: (viewKey: string) => void;
  onClose: () => void;
}

export function ContextMenu({ state, onNavigate, onClose }: ContextMenuProps) {
  useEscapeKey(state.visible, onClose);
  if (!state.visible) return null;
  // Keyed by position so each opening measures and fades in afresh.
  return <ContextMenuPanel key={`${state.x},${state.y}`} x={state.x} y={state.y} onNavigate={onNavigate} onClose={onClose} />;
}

interface PanelProps {
  x: number;
  y: number;
  onNavigate: (viewKey: string) => void;
  onClose: () => void;
}

function ContextMenuPanel({ x, y, onNavigate, onClose }: PanelProps) {
  const { navigationItems } = useCatalogue();
  const preferences = useRecordValue("appPreferences");
  const entries = contextMenuEntries(navigationItems, preferences?.contextMenuActions);
  const menuRef = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState<{ left: number; top: number } | null>(null);

  // Laid out at the pointer first (hidden), then moved inside the window before it is painted.
  useLayoutEffect(() => {
    const menu = menuRef.current;
    if (!menu) return;
    const { width, height } = menu.getBoundingClientRect();
    setPosition(placeContextMenu({ x, y }, { width, height }, { width: window.innerWidth, height: window.innerHeight }));
  }, [x, y]);

  useEffect(() => {
    const onPointerDown = (event: MouseEvent) => {
      if (!menuRef.current?.contains(event.target as Node)) onClose();
    };
    document.addEventListener("mousedown", onPointerDown);
    return () => document.removeEventListener("mousedown", onPointerDown);
  }, [onClose]);

  return createPortal(
    <div
      ref={menuRef}
      role="menu"
      aria-label="Quick navigation"
      data-no-context="true"
      style={{
        left: position?.left ?? x,
        top: position?.top ?? y,
        visibility: position ? "visible" : "hidden",
      }}
      className={`fixed z-[60] min-w-48 rounded-xl border border-gray-700 bg-gray-900/95 p-1.5 text-sm text-gray-100 shadow-2xl ${
        position ? "animate-menu-in" : ""
      }`}
    >
      {entries.map((entry, index) => {
        if (entry.kind === "separator") {
          return <div key={`separator-${index}`} role="separator" className="my-1 h-px bg-gray-700" />;
        }
        const Icon = entry.icon;
        return (
          <button
            key={`${entry.key}-${index}`}
            type="button"
            role="menuitem"
            onClick={() => {
              onNavigate(entry.view);
              onClose();
            }}
            className="flex w-full items-center gap-3 rounded-lg px-3 py-2 text-left transition-colors hover:bg-teal-500/20 hover:text-teal-200"
          >
            <Icon className="h-4 w-4 text-gray-400" />
            {entry.label}
          </button>
        );
      })}
    </div>,
    document.body,
  );
}
