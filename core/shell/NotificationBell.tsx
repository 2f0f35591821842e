import { Bell } from "lucide-react";
import { badgeText, unreadCount } from "../notifications/notificationList";
import { useRecordValue } from "../store/rootRecords";

export interface NotificationBellProps {
  isOpen: boolean;
  onToggle: () => void;
}

export function NotificationBell({ isOpen, onToggle }: NotificationBellProps) {
  const notifications = useRecordValue("notifications");
  const unread = Array.isArray(notifications) ? unreadCount(notifications) : 0;
  const badge = badgeText(unread);
  return (
    <button
      type="button"
      aria-label={badge ? `Notifications, ${unread} unread` : "Notifications"}
      aria-expanded={isOpen}
      // The centre ignores a press here as "outside", so the bell alone toggles it.
      data-notification-toggle="true"
      onClick={onToggle}
      className={`relative rounded-full p-2 transition-colors hover:bg-white/10 ${isOpen ? "text-teal-300" : "text-gray-300"}`}
    >
      <Bell className="h-6 w-6" />
      {badge && (
        <span
          data-testid="notification-badge"
          className="absolute -right-0.5 -top-0.5 flex h-5 min-w-5 items-center justify-center rounded-full bg-red-500 px-1 text-[10px] font-bold leading-none text-white"
        >
          {badge}
        </span>
      )}
    </button>
  );
}
