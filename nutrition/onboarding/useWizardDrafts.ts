import { useState } from "react";
import { useKeyDrafts } from "../../ai/keys/useKeyDrafts";
import { showOutcome } from "../../core/notifications/outcome";
import { bodyUnits } from "../../core/numbers/units";
import type { AiSettings } from "../../core/records/ai";
import type { AppSettings } from "../../core/records/reminders";
import { useRecordValue } from "../../core/store/rootRecords";
import { recommendedGoals } from "../metrics/bodyMetrics";
import { saveDetailedProfile, skipDetailedProfile } from "./onboardingOperations";
import { profileDraftOf, savedProfile, type ProfileDraft } from "./profileDraft";

// The three drafts live only while the wizard is shown; nothing is stored before one of its two exits.
export function useWizardDrafts(setView: (viewKey: string) => void) {
  const profile = useRecordValue("profile");
  const appSettings = useRecordValue("appSettings");
  const aiSettings = useRecordValue("aiSettings");
  const units = bodyUnits(useRecordValue("appPreferences").unitSystem);
  const [profileDraft, setProfileDraft] = useState<ProfileDraft>(() => profileDraftOf(profile, units));
  const [settingsDraft, setSettingsDraft] = useState<AppSettings>(() => structuredClone(appSettings));
  const [aiDraft, setAiDraft] = useState<AiSettings>(() => ({ ...aiSettings }));
  const { keyOf, setKey, changedKeys } = useKeyDrafts();
  const [keepRecommendedGoals, setKeepRecommendedGoals] = useState(true);
  const [isSaving, setIsSaving] = useState(false);

  // What saving would store, for the review and the recommended goals it offers.
  const toBeSaved = savedProfile(profile, profileDraft, new Date(), units);
  const recommended = recommendedGoals(toBeSaved);

  const editProfile = <F extends keyof ProfileDraft>(field: F, value: ProfileDraft[F]) =>
    setProfileDraft((current) => ({ ...current, [field]: value }));

  const save = async () => {
    if (isSaving) return;
    setIsSaving(true);
    const drafts = { profile: profileDraft, units, keepRecommendedGoals, settings: settingsDraft, ai: aiDraft, keys: changedKeys() };
    (await saveDetailedProfile(drafts, new Date())).forEach(showOutcome);
    setView("profile");
  };

  const skip = () => {
    const outcome = skipDetailedProfile();
    setView("dashboard");
    showOutcome(outcome);
  };

  return {
    profileDraft,
    editProfile,
    units,
    toBeSaved,
    recommended,
    keepRecommendedGoals,
    setKeepRecommendedGoals,
    settingsDraft,
    setSettingsDraft,
    aiDraft,
    setAiDraft,
    keyOf,
    setKey,
    isSaving,
    save,
    skip,
  };
}

export type WizardDrafts = ReturnType<typeof useWizardDrafts>;
