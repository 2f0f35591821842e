import { dismissToast, toastStore } from "../notifications/messages";

export type ShownToast = [message: string, type: string];

export interface ToastWatch {
  // Oldest first.
  shown: ShownToast[];
  last: () => ShownToast | undefined;
  // Stops listening and takes the toast off the screen, so no test sees another's.
  stop: () => void;
}

// Every toast shown from now on. Views import showToast themselves, so a test listens
// to the toast state rather than handing in a spy.
export function watchToasts(): ToastWatch {
  const shown: ShownToast[] = [];
  const unsubscribe = toastStore.subscribe(() => {
    const { show, message, type } = toastStore.get();
    if (show) shown.push([message, type]);
  });
  return {
    shown,
    last: () => shown.at(-1),
    stop() {
      unsubscribe();
      dismissToast();
    },
  };
}
