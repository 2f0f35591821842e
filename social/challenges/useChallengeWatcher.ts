import { useEffect } from "react";
import { notifyDesktop } from "../../core/notifications/notifyDesktop";
import { showOutcome, succeeded } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { completeDueChallenges } from "./challengeOperations";
import { useChallengeRecords } from "./useChallengeRecords";
import { useTodayKey } from "./useTodayKey";

export const completedMessage = (name: string) => `Challenge completed: ${name}!`;
export const COMPLETED_TITLE = "Challenge Complete!";

// Completes a challenge as soon as the logs show it met, whichever view is open: after
// a change of any log it reads, after an import, and when a new day begins (a day kept
// within a limit counts once it has ended).
export function useChallengeWatcher(): void {
  const challenges = useRecordValue("challenges");
  const records = useChallengeRecords();
  const today = useTodayKey();

  useEffect(() => {
    for (const definition of completeDueChallenges(today)) {
      const message = completedMessage(definition.name);
      showOutcome(succeeded(message));
      // The same text as the toast, so the notification list keeps one entry for both.
      notifyDesktop({ title: COMPLETED_TITLE, body: message });
    }
  }, [challenges, records, today]);
}
