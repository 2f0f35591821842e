import { useState } from "react";
import { useKeyDrafts } from "../../ai/keys/useKeyDrafts";
import { showOutcome } from "../../core/notifications/outcome";
import type { AiSettings } from "../../core/records/ai";
import type { AppSettings } from "../../core/records/reminders";
import { useRecordValue } from "../../core/store/rootRecords";
import { saveDetailedProfile, skipDetailedProfile } from "./onboardingOperations";
import { profileDraftOf, type ProfileDraft } from "./profileDraft";

// The three drafts live only while the wizard is shown; nothing is stored before one of its two exits.
export function useWizardDrafts(setView: (viewKey: string) => void) {
  const profile = useRecordValue("profile");
  const appSettings = useRecordValue("appSettings");
  const aiSettings = useRecordValue("aiSettings");
  const [profileDraft, setProfileDraft] = useState<ProfileDraft>(() => profileDraftOf(profile));
  const [settingsDraft, setSettingsDraft] = useState<AppSettings>(() => structuredClone(appSettings));
  const [aiDraft, setAiDraft] = useState<AiSettings>(() => ({ ...aiSettings }));
  const { keyOf, setKey, changedKeys } = useKeyDrafts();
  const [isSaving, setIsSaving] = useState(false);

  const editProfile = <F extends keyof ProfileDraft>(field: F, value: ProfileDraft[F]) =>
    setProfileDraft((current) => ({ ...current, [field]: value }));

  const save = async () => {
    if (isSaving) return;
    setIsSaving(true);
    const drafts = { profile: profileDraft, settings: settingsDraft, ai: aiDraft, keys: changedKeys() };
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
