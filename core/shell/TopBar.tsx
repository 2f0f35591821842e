import { Menu } from "lucide-react";
import { NotificationBell } from "./NotificationBell";

export interface TopBarProps {
  title: string;
  isNotificationCenterOpen: boolean;
  onOpenSidebar: () => void;
  onToggleNotifications: () => void;
}

// The narrow-window bar; wide windows have the sidebar and the corner controls instead.
export function TopBar({ title, isNotificationCenterOpen, onOpenSidebar, onToggleNotifications }: TopBarProps) {
  return (
    <header className="flex shrink-0 items-center gap-3 border-b border-white/10 bg-[#111827]/80 px-3 py-2 md:hidden">
      <button
        type="button"
        aria-label="Open menu"
        onClick={onOpenSidebar}
        className="rounded-lg p-2 text-gray-300 transition-colors hover:bg-white/10"
      >
        <Menu className="h-6 w-6" />
      </button>
      <h1 className="min-w-0 flex-1 truncate text-lg font-semibold">{title}</h1>
      <NotificationBell isOpen={isNotificationCenterOpen} onToggle={onToggleNotifications} />
    </header>
  );
}
