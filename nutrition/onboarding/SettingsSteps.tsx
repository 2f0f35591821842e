import { useId } from "react";
import { ExternalLink } from "lucide-react";
import { platform, type KeyProvider } from "../../core/platform";
import { useRecord } from "../../core/store/rootRecords";
import type { AiSettings, AppSettings } from "../../core/store/recordTypes";
import { inputClass } from "../profilePages/formParts";
import { areMealRemindersOn, flipMealReminders, flipWaterReminder, isWaterReminderOn } from "./reminderSwitches";
import { StepHeading, SwitchRow } from "./wizardParts";
import { aiProviders } from "./wizardChoices";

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
  const [endpoints] = useRecord("aiEndpoints");
  const keyFieldId = useId();
  const provider: KeyProvider = settings.provider === "chatgpt" ? "chatgpt" : "gemini";
  // Started inside the chain so a damaged endpoints record is logged rather than thrown at the click.
  const openKeyPage = () =>
    void Promise.resolve()
      .then(() => platform().openExternal(endpoints[provider].keyPage))
      .catch((error: unknown) => console.error("Failed to open the key page:", error));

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
        <select
          aria-label="AI Provider"
          className={inputClass}
          value={provider}
          onChange={(event) => setSettings((current) => ({ ...current, provider: event.target.value }))}
        >
          {aiProviders.map(({ value, label }) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
        <div className="space-y-1">
          <label htmlFor={keyFieldId} className="text-sm text-gray-400">
            API Key (Optional)
          </label>
          <div className="flex items-center gap-3">
            <input
              id={keyFieldId}
              type="password"
              autoComplete="off"
              className={inputClass}
              placeholder="API Key (Optional)"
              value={keyOf(provider)}
              onChange={(event) => setKey(provider, event.target.value)}
            />
            <button
              type="button"
              onClick={openKeyPage}
              className="flex shrink-0 items-center gap-1 font-semibold text-teal-400 hover:underline"
            >
              Get Key
              <ExternalLink aria-hidden="true" className="h-4 w-4" />
            </button>
          </div>
        </div>
      </div>
    </div>
  );
}
