import { showOutcome } from "../../../core/notifications/outcome";
import { platform } from "../../../core/platform";
import { dayKey, todayKey } from "../../../core/store/dates";
import { makeAutomaticBackup, watchAllRecords } from "./automaticBackupOperations";

// After the splash, a little more, so that the first copy does not slow the first view.
export const FIRST_BACKUP_DELAY_MS = 5_000;

// Makes at most one copy a day: shortly after start, and, when the app stays open past
// midnight, at the first record change of the new day (no timer runs in between). A day
// whose copy failed is told once and tried again the next day or at the next start.
// Only where copies outlive the app; a plain browser makes none.
export function startAutomaticBackups(): () => void {
  if (!platform().backups.durable) return () => {};
  // The day the last run was for, whatever came of it.
  let ranFor: string | null = null;
  let isRunning = false;
  let isStopped = false;
  let pendingCheck: ReturnType<typeof setTimeout> | null = null;

  const run = async () => {
    const now = new Date();
    if (isRunning || isStopped || dayKey(now) === ranFor) return;
    isRunning = true;
    ranFor = dayKey(now);
    try {
      const outcome = await makeAutomaticBackup(now);
      if (outcome !== null && !isStopped) showOutcome(outcome);
    } finally {
      isRunning = false;
    }
  };

  let stopWatching = () => {};
  const firstRun = setTimeout(() => {
    void run();
    // One event can change several records: one look at the clock after it.
    stopWatching = watchAllRecords(() => {
      if (pendingCheck !== null) return;
      pendingCheck = setTimeout(() => {
        pendingCheck = null;
        if (todayKey() !== ranFor) void run();
      }, 0);
    });
  }, FIRST_BACKUP_DELAY_MS);

  return () => {
    isStopped = true;
    clearTimeout(firstRun);
    if (pendingCheck !== null) clearTimeout(pendingCheck);
    stopWatching();
  };
}
