// The writers of the body profile and the daily goals.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { Goals } from "../../core/records/profile";
import { rootRecord } from "../../core/store/rootRecords";
import { starterGoals } from "../metrics/bodyMetrics";
import { measurementsWith, parsedWeight, profileWithPersonalInfo, type PersonalInfoForm } from "./personalInfo";

// The weight is also logged for the shown day; nothing is stored without a valid one.
export function savePersonalInfo(day: string, form: PersonalInfoForm): Outcome {
  const weight = parsedWeight(form.weight);
  if (weight === null) return refused("Please enter a valid weight.");
  rootRecord("profile").set((profile) => profileWithPersonalInfo(profile, form.fields, weight));
  rootRecord("bodyMeasurements").set((measurements) => measurementsWith(measurements, form.measurements));
  rootRecord("weightLog").set((log) => ({ ...log, [day]: weight }));
  return succeeded("Personal info saved!");
}

// Goals the page does not show are kept.
export function saveGoals(draft: Goals, weightGoal: string): Outcome {
  rootRecord("goals").set((current) => ({ ...current, ...draft }));
  rootRecord("profile").set((current) => ({ ...current, weightGoal }));
  return succeeded("Goals saved!");
}

// Until the user makes the calorie goal their own, it follows the profile.
export function followStarterGoals(): void {
  const profile = rootRecord("profile").get();
  rootRecord("goals").set((goals) => starterGoals(goals, profile));
}
