import { showToast, type ToastAction, type ToastType } from "./messages";

// What an operation tells the person: every change that can be refused ends in one.
export interface Outcome {
  type: ToastType;
  message: string;
  action?: ToastAction;
}

export const succeeded = (message: string): Outcome => ({ type: "success", message });
export const refused = (message: string): Outcome => ({ type: "error", message });
export const informed = (message: string): Outcome => ({ type: "info", message });

// The same outcome with a button on its toast.
export const withAction = (outcome: Outcome, action: ToastAction): Outcome => ({ ...outcome, action });

export const isRefused = (outcome: Outcome) => outcome.type === "error";

// The view's one way to tell the outcome.
export function showOutcome(outcome: Outcome): void {
  showToast(outcome.message, outcome.type, outcome.action);
}
