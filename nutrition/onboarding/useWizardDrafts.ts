import { useState } from "react";
import { useRecord } from "../../core/store/rootRecords";
import type { AiSettings, AppSettings } from "../../core/store/recordTypes";
import { profileDraftOf, savedProfile, type ProfileDraft } from "./profileDraft";
import { useKeyDrafts } from "../../ai/keys/useKeyDrafts";
import { KEYS_NOT_SAVED, saveAiSettings } from "../../ai/settings/saveAiSettings";

export interface WizardExits {
  setView: (viewKey: string) => void;
  showToast: (message: string, type?: string) => void;
}

// The three drafts live only while the wizard is shown; nothing is stored before one of its two exits.
export function useWizardDrafts({ setView, showToast }: WizardExits) {
  const [profile, setProfile] = useRecord("profile");
  const [appSettings, setAppSettings] = useRecord("appSettings");
  const [aiSettings] = useRecord("aiSettings");
  const [profileDraft, setProfileDraft] = useState<ProfileDraft>(() => profileDraftOf(profile));
  const [settingsDraft, setSettingsDraft] = useState<AppSettings>(() => structuredClone(appSettings));
  const [aiDraft, setAiDraft] = useState<AiSettings>(() => ({ ...aiSettings }));
  const { keyOf, setKey, changedKeys } = useKeyDrafts();
  const [isSaving, setIsSaving] = useState(false);

  const editProfile = <F extends keyof ProfileDraft>(field: F, value: ProfileDraft[F]) =>
    setProfileDraft((current) => ({ ...current, [field]: value }));

  // Keys are saved as on the AI settings page: a credential store that refuses them
  // is reported, and everything else is still saved.
  const save = async () => {
    if (isSaving) return;
    setIsSaving(true);
    const areKeysSaved = await saveAiSettings(aiDraft, changedKeys());
    setProfile((current) => savedProfile(current, profileDraft, new Date()));
    setAppSettings(settingsDraft);
    showToast("Detailed profile saved successfully!", "success");
    if (!areKeysSaved) showToast(KEYS_NOT_SAVED, "error");
    setView("profile");
  };

  const skip = () => {
    setProfile((current) => ({ ...current, hasCompletedOnboarding: true }));
    setView("dashboard");
    showToast("You can complete your profile later from the Settings page.", "success");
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
