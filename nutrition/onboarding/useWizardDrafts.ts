import { useState } from "react";
import { useRecord } from "../../core/store/rootRecords";
import type { AiSettings, AppSettings } from "../../core/store/recordTypes";
import { profileDraftOf, savedProfile, type ProfileDraft } from "./profileDraft";
import { useKeyDrafts } from "./useKeyDrafts";

export interface WizardExits {
  setView: (viewKey: string) => void;
  showToast: (message: string, type?: string) => void;
}

// The three drafts live only while the wizard is shown; nothing is stored before one of its two exits.
export function useWizardDrafts({ setView, showToast }: WizardExits) {
  const [profile, setProfile] = useRecord("profile");
  const [appSettings, setAppSettings] = useRecord("appSettings");
  const [aiSettings, setAiSettings] = useRecord("aiSettings");
  const [profileDraft, setProfileDraft] = useState<ProfileDraft>(() => profileDraftOf(profile));
  const [settingsDraft, setSettingsDraft] = useState<AppSettings>(() => structuredClone(appSettings));
  const [aiDraft, setAiDraft] = useState<AiSettings>(() => ({ ...aiSettings }));
  const { keyOf, setKey, saveKeys } = useKeyDrafts();
  const [isSaving, setIsSaving] = useState(false);

  const editProfile = <F extends keyof ProfileDraft>(field: F, value: ProfileDraft[F]) =>
    setProfileDraft((current) => ({ ...current, [field]: value }));

  // Keys first: if the credential store refuses them, nothing is stored and the wizard stays open.
  const save = async () => {
    if (isSaving) return;
    setIsSaving(true);
    try {
      await saveKeys();
    } catch (error) {
      console.error("Failed to save API keys:", error);
      showToast("Failed to save API keys.", "error");
      setIsSaving(false);
      return;
    }
    setProfile((current) => savedProfile(current, profileDraft, new Date()));
    setAppSettings(settingsDraft);
    setAiSettings(aiDraft);
    showToast("Detailed profile saved successfully!", "success");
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
