import { useMemo } from "react";
import { useRecordValue } from "../../core/store/rootRecords";
import type { ChallengeRecords } from "./challengeProgress";

// The records progress is worked out from, as one value that changes when any of them does.
export function useChallengeRecords(): ChallengeRecords {
  const logData = useRecordValue("logData");
  const workoutLog = useRecordValue("workoutLog");
  const goals = useRecordValue("goals");
  const budgetSettings = useRecordValue("budgetSettings");
  return useMemo(() => ({ logData, workoutLog, goals, budgetSettings }), [logData, workoutLog, goals, budgetSettings]);
}
