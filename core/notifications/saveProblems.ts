import { onSaveStateChange, type SaveState } from "../store/writeScheduler";
import { showToast } from "./messages";

// Long enough not to bury the person in the same message while the disk stays full.
export const SAVE_PROBLEM_REPEAT_MS = 60_000;

export const saveProblemMessage = (cause: string) => `Could not save your changes: ${cause}. Fenruda keeps them and tries again.`;
export const SAVED_AGAIN_MESSAGE = "Your changes are saved now.";

// Tells when changes cannot be stored (at most once a minute) and when they are again.
export function watchSaveProblems(now: () => number = Date.now): () => void {
  let lastShown: number | null = null;
  let hasTold = false;
  return onSaveStateChange((state: SaveState) => {
    if (state.kind === "saved") {
      if (hasTold) showToast(SAVED_AGAIN_MESSAGE, "success");
      hasTold = false;
      lastShown = null;
      return;
    }
    if (lastShown !== null && now() - lastShown < SAVE_PROBLEM_REPEAT_MS) return;
    lastShown = now();
    hasTold = true;
    showToast(saveProblemMessage(state.cause), "error");
  });
}
