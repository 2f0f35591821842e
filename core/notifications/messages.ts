import { rootRecord } from "../store/rootRecords";
import { RepeatGuard, withNotification } from "./notificationList";

export type ToastType = "success" | "error" | "info";

export interface ToastState {
  show: boolean;
  message: string;
  type: string;
}

const TOAST_VISIBLE_MS = 3_000;

const repeatGuard = new RepeatGuard();
let toast: ToastState = { show: false, message: "", type: "success" };
let hideTimer: ReturnType<typeof setTimeout> | null = null;
const toastListeners = new Set<() => void>();

function setToast(next: ToastState): void {
  toast = next;
  toastListeners.forEach((listener) => listener());
}

export function addNotification(message: string, type: string = "info"): void {
  const now = Date.now();
  if (!repeatGuard.admit(message, now)) return;
  rootRecord("notifications").set((list) => withNotification(list, message, type, now));
}

export function showToast(message: string, type: ToastType = "success"): void {
  if (hideTimer) clearTimeout(hideTimer);
  addNotification(message, type);
  setToast({ show: true, message, type });
  hideTimer = setTimeout(dismissToast, TOAST_VISIBLE_MS);
}

export function dismissToast(): void {
  if (hideTimer) clearTimeout(hideTimer);
  hideTimer = null;
  if (toast.show) setToast({ ...toast, show: false });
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

export const toastStore = {
  get: (): ToastState => toast,
  subscribe(listener: () => void): () => void {
    toastListeners.add(listener);
    return () => toastListeners.delete(listener);
  },
};
