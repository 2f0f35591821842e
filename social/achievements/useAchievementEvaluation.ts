import { useEffect } from "react";
import { showOutcome } from "../../core/notifications/outcome";
import type { ShellHookState } from "../../core/shell/featureDescription";
import { unlockMetAchievements, watchAchievementInputs } from "./achievementOperations";

// Unlocks badges from the shell, once it is ready and after every change of a record the
// rules read. A pass waits for the event that changed a record to finish, so the badge's
// toast follows that action's own toast, and several changes of one action (a meal goes
// to the log and the planner) make one pass.
export function useAchievementEvaluation({ isReady }: ShellHookState): void {
  useEffect(() => {
    if (!isReady) return;
    let pending: ReturnType<typeof setTimeout> | null = null;
    let isPassRunning = false;

    const pass = () => {
      pending = null;
      isPassRunning = true;
      try {
        for (const outcome of unlockMetAchievements()) showOutcome(outcome);
      } catch (error) {
        console.error("Failed to evaluate achievements:", error);
      } finally {
        isPassRunning = false;
      }
    };

    pass();
    // The pass's own append needs no pass of its own.
    const stop = watchAchievementInputs(() => {
      if (isPassRunning || pending !== null) return;
      pending = setTimeout(pass, 0);
    });
    return () => {
      stop();
      if (pending !== null) clearTimeout(pending);
    };
  }, [isReady]);
}
