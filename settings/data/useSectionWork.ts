import { useRef, useState } from "react";
import { showOutcome, type Outcome } from "../../core/notifications/outcome";
import { useMounted } from "../../core/ui/useMounted";

// One piece of the section's work at a time (an export while an import replaces the
// records would save a half-old state). Its outcome is shown even when the section was
// left meanwhile.
export function useSectionWork() {
  const [running, setRunning] = useState<string | null>(null);
  const isRunning = useRef(false);
  const mounted = useMounted();
  const run = async (name: string, work: () => Promise<Outcome | null>): Promise<Outcome | null> => {
    if (isRunning.current) return null;
    isRunning.current = true;
    setRunning(name);
    try {
      const outcome = await work();
      if (outcome) showOutcome(outcome);
      return outcome;
    } finally {
      isRunning.current = false;
      if (mounted.current) setRunning(null);
    }
  };
  return { running, run };
}

export type SectionWork = ReturnType<typeof useSectionWork>;
