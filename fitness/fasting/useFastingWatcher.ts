import { useEffect, useRef } from "react";
import { notifyDesktop } from "../../core/notifications/notifyDesktop";
import { showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { completeDueFast } from "./fastingOperations";
import { fastIdentity } from "./fastingTransforms";

export const FASTING_CHECK_MS = 1_000;
export const FAST_COMPLETE_NOTICE = { title: "Fasting Complete!", body: "Great job! You have completed your fast." };

// Ends a running fast once its end has come, whichever view is open and whether the
// app is locked or not. It checks at once when it starts, so a fast that ended while the
// app was closed is completed as the app comes up.
export function useFastingWatcher(): void {
  const fast = useRecordValue("fastingData");
  const running = fast.active ? fastIdentity(fast) : null;
  // The fast already announced; the record change alone keeps it from being counted
  // again, this keeps it from being announced again.
  const announced = useRef<string | null>(null);

  useEffect(() => {
    if (running === null) {
      announced.current = null;
      return;
    }
    const check = () => {
      if (announced.current === running) return;
      const outcome = completeDueFast();
      if (outcome === null) return;
      announced.current = running;
      showOutcome(outcome);
      notifyDesktop(FAST_COMPLETE_NOTICE);
    };
    check();
    const timer = setInterval(check, FASTING_CHECK_MS);
    return () => clearInterval(timer);
  }, [running]);
}
