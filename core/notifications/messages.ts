import { addNotification } from "./notificationOperations";

export type ToastType = "success" | "error" | "info";

export interface ToastState {
  show: boolean;
  message: string;
  type: string;
}

const TOAST_VISIBLE_MS = 3_000;

let toast: ToastState = { show: false, message: "", type: "success" };
let hideTimer: ReturnType<typeof setTimeout> | null = null;
const toastListeners = new Set<() => void>();

function setToast(next: ToastState): void {
  toast = next;
  toastListeners.forEach((listener) => listener());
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

export const toastStore = {
  get: (): ToastState => toast,
  subscribe(listener: () => void): () => void {
    toastListeners.add(listener);
    return () => toastListeners.delete(listener);
  },
};
