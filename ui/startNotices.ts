import type { RecoveryReason } from "../core/platform";
import { BridgeError } from "../core/platform/commands";

export const GENERIC_START_FAILURE = "Fenruda could not start. Please close the window and open Fenruda again.";

// How a start failure is drawn: inline, since neither the stylesheet's classes nor the
// page's components can be relied on when the start went wrong.
export const START_FAILURE_STYLE =
  "margin: 3rem auto; max-width: 32rem; padding: 0 1rem; color: #f3f4f6; font: 16px/1.5 system-ui, sans-serif; text-align: center; overflow-wrap: anywhere;";

// What the window shows when it cannot start. The host answers "unavailable" when its
// store could not be opened, with a sentence naming the folder and the cause (a read-only
// data folder, say); closing and opening again would not help there, so it is shown as it is.
export function startFailureText(error: unknown): string {
  if (error instanceof BridgeError && error.type === "unavailable" && error.message.trim() !== "") return error.message;
  return GENERIC_START_FAILURE;
}

// The notice for data the store kept aside at this start, or null when it kept nothing.
export function recoveryNotice(file: string | null, reason: RecoveryReason | null): string | null {
  if (file === null) return null;
  if (reason === "damagedLog") {
    return `Your latest changes could not be read and may be missing. A copy of your data was kept aside as ${file}.`;
  }
  return `Your saved data could not be read. It was kept aside as ${file} and Fenruda started with empty data.`;
}
