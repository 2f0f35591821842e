// The writers of the body profile and the daily goals.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { BodyUnits } from "../../core/numbers/units";
import type { Goals } from "../../core/records/profile";
import { releaseUnusedPictures } from "../../core/pictures";
import { rootRecord } from "../../core/store/rootRecords";
import { starterGoals } from "../metrics/bodyMetrics";
import { hasRefusedDetail, profileWithDetails, typedMacros, type MacroDraft, type ProfileDetailsDraft } from "./profileDetails";
import { hasRefusedFigure, measurementsWith, parsedWeight, profileWithPersonalInfo, type PersonalInfoForm } from "./personalInfo";

// The weight is also logged for the shown day; nothing is stored without a valid one, nor
// while any figure is refused.
export function savePersonalInfo(day: string, form: PersonalInfoForm, units: BodyUnits): Outcome {
  const weight = parsedWeight(form.weight, units.weight);
  if (weight === null) return refused("Please enter a valid weight.");
  if (hasRefusedFigure(form, units)) return refused("Please correct the figures marked in red.");
  rootRecord("profile").set((profile) => profileWithPersonalInfo(profile, form.fields, weight, units));
  rootRecord("bodyMeasurements").set((measurements) => measurementsWith(measurements, form.measurements, units.length));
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

const CORRECT_FIGURES = "Please correct the figures marked in red.";

// The body data edited on the profile page; the weight log is not touched.
export function saveProfileDetails(draft: ProfileDetailsDraft): Outcome {
  if (hasRefusedDetail(draft)) return refused(CORRECT_FIGURES);
  rootRecord("profile").set((profile) => profileWithDetails(profile, draft));
  return succeeded("Profile details updated!");
}

// Only the macros: the calorie goal and the goals no page shows are kept.
export function saveMacroGoals(draft: MacroDraft): Outcome {
  const macros = typedMacros(draft);
  if (macros === null) return refused(CORRECT_FIGURES);
  rootRecord("goals").set((goals) => ({ ...goals, ...macros }));
  return succeeded("Goals updated!");
}

// `picture` is the reference the picture store gave; the former picture's bytes go once nothing refers to them.
export function setProfilePicture(picture: string): Outcome {
  rootRecord("profile").set((profile) => ({ ...profile, profilePicture: picture }));
  releaseUnusedPictures().catch((error: unknown) => console.error("Could not release unused pictures:", error));
  return succeeded("Profile picture updated!");
}
