import { providerOf } from "../../ai/client/aiRequests";
import { ApiKeyField } from "../../ai/settings/ApiKeyField";
import { ProviderSelect } from "../../ai/settings/ProviderSelect";
import type { KeyProvider } from "../../core/platform";
import type { AiSettings } from "../../core/records/ai";
import type { AppSettings } from "../../core/records/reminders";
import { inputClass } from "../profilePages/formParts";
import { areMealRemindersOn, flipMealReminders, flipWaterReminder, isWaterReminderOn } from "./reminderSwitches";
import { StepHeading, SwitchRow } from "./wizardParts";

export interface PersonalizationStepProps {
  settings: AppSettings;
  setSettings: (update: (current: AppSettings) => AppSettings) => void;
}

export function PersonalizationStep({ settings, setSettings }: PersonalizationStepProps) {
  return (
    <div>
      <StepHeading title="App Personalization" text="Configure these features now. You can change them later in Settings." />
      <div className="space-y-3">
        <SwitchRow
          title="Meal Reminders"
          text="Breakfast, Lunch, and Dinner notifications."
          checked={areMealRemindersOn(settings)}
          onToggle={() => setSettings(flipMealReminders)}
        />
        <SwitchRow
          title="Water Reminders"
          text="Stay hydrated throughout the day."
          checked={isWaterReminderOn(settings)}
          onToggle={() => setSettings(flipWaterReminder)}
        />
      </div>
    </div>
  );
}

export interface AiSetupStepProps {
  settings: AiSettings;
  setSettings: (update: (current: AiSettings) => AiSettings) => void;
  keyOf: (provider: KeyProvider) => string;
  setKey: (provider: KeyProvider, value: string) => void;
}

export function AiSetupStep({ settings, setSettings, keyOf, setKey }: AiSetupStepProps) {
  const provider = providerOf(settings);

  return (
    <div>
      <StepHeading
        title="AI & API Setup"
        text="Optionally, set up your AI provider for features like AI Chat and Meal Estimation. You can always do this later in Settings."
      />
      <div className="space-y-4">
        <SwitchRow
          title="AI-Powered Daily Tips"
          text="Get personalized tips on your dashboard."
          checked={settings.isAiTipsEnabled === true}
          onToggle={() => setSettings((current) => ({ ...current, isAiTipsEnabled: current.isAiTipsEnabled !== true }))}
        />
        <ProviderSelect
          provider={provider}
          onChange={(chosen) => setSettings((current) => ({ ...current, provider: chosen }))}
          className={inputClass}
        />
        <div className="space-y-1">
          <p className="text-sm text-gray-400">API Key (Optional)</p>
          <ApiKeyField provider={provider} value={keyOf(provider)} onChange={(value) => setKey(provider, value)} placeholder="API Key (Optional)" />
        </div>
      </div>
    </div>
  );
}
