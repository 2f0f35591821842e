import { memo, useCallback, useRef } from "react";
import { ChevronDown, ChevronUp } from "lucide-react";
import { useRecordValue } from "../store/rootRecords";
import { LogoMark } from "../ui/LogoMark";
import type { SidebarEntry } from "./appCatalogue";
import { useCatalogue } from "./catalogueContext";
import { useScrollHints } from "./useScrollHints";
import { usePictureUrl } from "../pictures/usePictureUrl";

export interface SidebarProps {
  // The view shown (already resolved, so an unknown key highlights the dashboard).
  view: string;
  // Only meaningful for narrow windows, where the rail slides in over the content.
  isOpen: boolean;
  onNavigate: (viewKey: string) => void;
  onOpenTimer: () => void;
  // Closes the sliding rail of narrow windows; called after every choice.
  onClose: () => void;
}

interface SidebarButtonProps {
  entry: SidebarEntry;
  isCurrent: boolean;
  onChoose: (entry: SidebarEntry) => void;
  picture?: string | null;
}

// Kept from one view switch to the next unless its own props change: a switch then draws
// again only the two buttons whose highlight moves, not every icon of the rail.
const SidebarButton = memo(function SidebarButton({ entry, isCurrent, onChoose, picture }: SidebarButtonProps) {
  const Icon = entry.icon;
  return (
    <button
      type="button"
      onClick={() => onChoose(entry)}
      aria-current={isCurrent ? "page" : undefined}
      className={`flex w-full flex-col items-center gap-1 rounded-xl px-1 py-2 text-[11px] tall:gap-0.5 tall:py-1 leading-tight transition-colors ${
        isCurrent ? "bg-teal-500/20 text-teal-300" : "text-gray-400 hover:bg-white/5 hover:text-gray-100"
      }`}
    >
      {picture ? (
        <img src={picture} alt="" className="h-6 w-6 tall:h-5 tall:w-5 rounded-full object-cover" draggable={false} />
      ) : (
        <Icon className="h-6 w-6 tall:h-5 tall:w-5" />
      )}
      <span className="text-center tall:whitespace-nowrap">{entry.label}</span>
    </button>
  );
});

// Every entry's visibility hook runs on every render, in catalogue order, so the hook order never changes.
function useShownEntries(entries: readonly SidebarEntry[]): SidebarEntry[] {
  return entries.filter((entry) => entry.useIsShown?.() ?? true);
}

export function Sidebar({ view, isOpen, onNavigate, onOpenTimer, onClose }: SidebarProps) {
  const { sidebarList, sidebarFooter } = useCatalogue();
  const profile = useRecordValue("profile");
  const entries = useShownEntries(sidebarList);
  const listRef = useRef<HTMLUListElement>(null);
  const hints = useScrollHints(listRef, [view, entries.length]);

  const choose = useCallback(
    (entry: SidebarEntry) => {
      if (entry.action === "openStopwatch") onOpenTimer();
      else if (entry.view) onNavigate(entry.view);
      onClose();
    },
    [onNavigate, onOpenTimer, onClose],
  );
  // The timer opens a window, not a view, so it is never the current destination.
  const isCurrent = (entry: SidebarEntry) => entry.view !== undefined && entry.view === view;
  const picture = usePictureUrl(profile?.profilePicture, "thumbnail") ?? null;

  return (
    <nav
      aria-label="Main"
      className={`fixed inset-y-0 left-0 z-40 flex w-24 shrink-0 flex-col tall:w-28 border-r border-white/10 bg-[#111827]/95 transition-[translate,visibility] duration-300 md:visible md:static md:z-auto md:translate-x-0 md:bg-[#111827]/60 ${
        isOpen ? "visible translate-x-0" : "invisible -translate-x-full"
      }`}
    >
      <div className="flex h-20 shrink-0 items-center justify-center tall:h-14">
        <LogoMark className="h-11 w-11" />
      </div>
      <div className="relative min-h-0 flex-1">
        <ul ref={listRef} className="scrollbar-none h-full space-y-1 overflow-y-auto px-2 pb-2 tall:space-y-0">
          {entries.map((entry) => (
            <li key={entry.key}>
              <SidebarButton entry={entry} isCurrent={isCurrent(entry)} onChoose={choose} />
            </li>
          ))}
        </ul>
        {hints.up && <ScrollHint direction="up" />}
        {hints.down && <ScrollHint direction="down" />}
      </div>
      <div className="shrink-0 space-y-1 border-t border-white/10 p-2">
        {sidebarFooter.map((entry) => (
          <SidebarButton
            key={entry.key}
            entry={entry}
            isCurrent={isCurrent(entry)}
            onChoose={choose}
            picture={entry.key === "profile" ? picture : undefined}
          />
        ))}
      </div>
    </nav>
  );
}

// A shade with an arrow telling that the list goes on beyond its visible part.
function ScrollHint({ direction }: { direction: "up" | "down" }) {
  const up = direction === "up";
  const Arrow = up ? ChevronUp : ChevronDown;
  return (
    <div
      data-testid={up ? "sidebar-more-above" : "sidebar-more-below"}
      aria-hidden="true"
      className={`pointer-events-none absolute inset-x-0 flex h-12 justify-center from-[#111827] from-40% to-transparent text-gray-300 ${
        up ? "top-0 bg-linear-to-b pt-1" : "bottom-0 items-end bg-linear-to-t pb-1"
      }`}
    >
      <Arrow className="h-4 w-4" />
    </div>
  );
}
