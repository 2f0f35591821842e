import { rootRecord } from "../store/rootRecords";
import { RepeatGuard, withNotification } from "./notificationList";

// The notification list's one writer: toasts and reminders add to it, the centre edits it.
const repeatGuard = new RepeatGuard();

export function addNotification(message: string, type: string = "info"): void {
  const now = Date.now();
  if (!repeatGuard.admit(message, now)) return;
  rootRecord("notifications").set((list) => withNotification(list, message, type, now));
}

export function clearNotifications(): void {
  rootRecord("notifications").set([]);
}

export function deleteNotification(id: number): void {
  rootRecord("notifications").set((list) => list.filter((entry) => entry.id !== id));
}

export function markAllNotificationsRead(): void {
  rootRecord("notifications").set((list) =>
    list.some((entry) => !entry.isRead) ? list.map((entry) => ({ ...entry, isRead: true })) : list,
  );
}
