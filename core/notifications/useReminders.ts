import { useEffect, useRef } from "react";
import { useRecordValue } from "../store/rootRecords";
import { notifyDesktop } from "./notifyDesktop";
import { dueTimedReminders, isWaterReminderDue, TIMED_CHECK_MS, WATER_CHECK_MS, WATER_REMINDER } from "./reminderSchedule";

// Runs the reminder checks while the shell is ready. Any change of the settings or the
// food log starts both timers afresh; a minute passed over meanwhile is not caught up.
export function useReminders(isReady: boolean): void {
  const appSettings = useRecordValue("appSettings");
  const logData = useRecordValue("logData");
  // In memory only: a restart forgets when water was last suggested.
  const lastWaterReminderAt = useRef<number | null>(null);

  useEffect(() => {
    if (!isReady) return;
    const timed = setInterval(() => {
      try {
        for (const reminder of dueTimedReminders(appSettings, new Date())) notifyDesktop(reminder);
      } catch (error) {
        console.error("Failed to check reminders:", error);
      }
    }, TIMED_CHECK_MS);
    const water = setInterval(() => {
      try {
        const now = new Date();
        if (!isWaterReminderDue(appSettings, logData, now, lastWaterReminderAt.current)) return;
        notifyDesktop(WATER_REMINDER);
        lastWaterReminderAt.current = now.getTime();
      } catch (error) {
        console.error("Failed to check the water reminder:", error);
      }
    }, WATER_CHECK_MS);
    return () => {
      clearInterval(timed);
      clearInterval(water);
    };
  }, [isReady, appSettings, logData]);
}
