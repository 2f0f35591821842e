import { addNotification } from "./notificationOperations";

export type ToastType = "success" | "error" | "info";

// A button on the toast that undoes or follows up what the message tells.
export interface ToastAction {
  label: string;
  run: () => void;
}

export interface ToastState {
  show: boolean;
  message: string;
  type: string;
  action?: ToastAction;
}

const TOAST_VISIBLE_MS = 3_000;
// Long enough to read the message and reach the button.
const TOAST_WITH_ACTION_VISIBLE_MS = 8_000;

let toast: ToastState = { show: false, message: "", type: "success" };
let hideTimer: ReturnType<typeof setTimeout> | null = null;
const toastListeners = new Set<() => void>();

function setToast(next: ToastState): void {
  toast = next;
  toastListeners.forEach((listener) => listener());
}

export function showToast(message: string, type: ToastType = "success", action?: ToastAction): void {
  if (hideTimer) clearTimeout(hideTimer);
  addNotification(message, type);
  setToast(action ? { show: true, message, type, action } : { show: true, message, type });
  hideTimer = setTimeout(dismissToast, action ? TOAST_WITH_ACTION_VISIBLE_MS : TOAST_VISIBLE_MS);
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
