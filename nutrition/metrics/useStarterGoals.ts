import { useEffect } from "react";
import { useRecordValue } from "../../core/store/rootRecords";
import { followStarterGoals } from "../profilePages/profileOperations";

// Until the user makes the calorie goal their own, it follows the profile: once when
// the records are bound, and again when a field of the calorie target changes.
export function useStarterGoals(): void {
  const { weight, height, age, activityLevel, weightGoal } = useRecordValue("profile");
  useEffect(() => followStarterGoals(), [weight, height, age, activityLevel, weightGoal]);
}
