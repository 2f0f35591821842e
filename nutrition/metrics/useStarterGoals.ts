import { useEffect } from "react";
import { rootRecord, useRecord } from "../../core/store/rootRecords";
import { starterGoals } from "./bodyMetrics";

// Until the user makes the calorie goal their own, it follows the profile: once when
// the records are bound, and again when a field of the calorie target changes.
export function useStarterGoals(): void {
  const [profile] = useRecord("profile");
  const { weight, height, age, activityLevel, weightGoal } = profile ?? {};
  useEffect(() => {
    const current = rootRecord("profile").get();
    if (current) rootRecord("goals").set((goals) => starterGoals(goals, current));
  }, [weight, height, age, activityLevel, weightGoal]);
}
