// The two exits of the detailed profile set-up; nothing is stored before one of them.
import type { ProviderKeys } from "../../ai/keys/keyProviders";
import { saveAiSettings } from "../../ai/settings/aiSettingsOperations";
import { isRefused, succeeded, type Outcome } from "../../core/notifications/outcome";
import type { BodyUnits } from "../../core/numbers/units";
import type { AiSettings } from "../../core/records/ai";
import type { AppSettings } from "../../core/records/reminders";
import { rootRecord } from "../../core/store/rootRecords";
import { recommendedGoals } from "../metrics/bodyMetrics";
import { savedProfile, type ProfileDraft } from "./profileDraft";

export interface SetupDrafts {
  profile: ProfileDraft;
  // The units the draft's figures were typed in.
  units: BodyUnits;
  // The goals are then set from the profile as saved; otherwise they stay as they are.
  keepRecommendedGoals: boolean;
  settings: AppSettings;
  ai: AiSettings;
  // Only keys typed differently from the stored ones.
  keys: Partial<ProviderKeys>;
}

// Keys are saved as on the AI settings page: a credential store that refuses them is
// reported in a second outcome, and everything else is still saved.
export async function saveDetailedProfile(drafts: SetupDrafts, today: Date): Promise<Outcome[]> {
  const aiOutcome = await saveAiSettings(drafts.ai, drafts.keys);
  const profile = savedProfile(rootRecord("profile").get(), drafts.profile, today, drafts.units);
  rootRecord("profile").set(profile);
  const goals = drafts.keepRecommendedGoals ? recommendedGoals(profile) : undefined;
  if (goals !== undefined) rootRecord("goals").set((current) => ({ ...current, ...goals }));
  rootRecord("appSettings").set(drafts.settings);
  const saved = succeeded("Detailed profile saved successfully!");
  return isRefused(aiOutcome) ? [saved, aiOutcome] : [saved];
}

// Marks the set-up as done and drops every draft.
export function skipDetailedProfile(): Outcome {
  rootRecord("profile").set((current) => ({ ...current, hasCompletedOnboarding: true }));
  return succeeded("You can complete your profile later from the Settings page.");
}
