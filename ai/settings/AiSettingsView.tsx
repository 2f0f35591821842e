import { useEffect, useState, type ReactNode } from "react";
import { TriangleAlert } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import type { AiSettings } from "../../core/records/ai";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { providerOf } from "../client/aiEndpoints";
import { useApiKeyStatus } from "../keys/apiKeyStore";
import { useKeyDrafts } from "../keys/useKeyDrafts";
import { ApiKeyField } from "./ApiKeyField";
import { isTipCardShown, withTipCard } from "./aiSettingsDraft";
import { ProviderSelect } from "./ProviderSelect";
import { saveAiSettings } from "./aiSettingsOperations";

const MANAGED_PROMPT = "You are Fenruda, an expert fitness and nutrition AI.";

interface FeatureRowProps {
  title: string;
  description: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  isDimmed?: boolean;
  children?: ReactNode;
}

function FeatureRow({ title, description, checked, onChange, disabled = false, isDimmed = false, children }: FeatureRowProps) {
  return (
    <div className="border-b border-gray-700/50 py-4 first:pt-0 last:border-b-0 last:pb-0">
      <div className="flex items-center justify-between gap-4">
        <div className={isDimmed ? "opacity-50" : ""}>
          <h3 className="font-semibold">{title}</h3>
          <p className="text-sm text-gray-400">{description}</p>
        </div>
        <Switch label={title} checked={checked} onChange={onChange} disabled={disabled} />
      </div>
      {children}
    </div>
  );
}

function Warning({ label, text, tone }: { label: string; text: string; tone: "yellow" | "red" }) {
  return (
    <p className={`mt-2 text-sm ${tone === "yellow" ? "text-yellow-400" : "text-red-400"}`}>
      <strong>{label}</strong>
      {text}
    </p>
  );
}

// The "AI Settings" section. Edits a draft of `aiSettings` and of both providers' keys;
// nothing is stored before "Save AI Settings", and the keys never enter the record.
export function AiSettingsView() {
  const stored = useRecordValue("aiSettings");
  const { isStoreAvailable } = useApiKeyStatus();
  const [draft, setDraft] = useState<AiSettings>(() => ({ ...stored }));
  const { keyOf, setKey, changedKeys } = useKeyDrafts(stored);
  useEffect(() => setDraft({ ...stored }), [stored]);

  const provider = providerOf(draft);
  const shownKey = keyOf(provider);
  const change = (changes: Partial<AiSettings>) => setDraft((previous) => ({ ...previous, ...changes }));
  const isTipCardOn = isTipCardShown(draft);

  const save = async () => showOutcome(await saveAiSettings(draft, changedKeys()));

  return (
    <div className="space-y-6">
      <Card>
        <h2 className="mb-4 text-xl font-semibold">AI Chat Configuration</h2>
        <div className="mb-5 space-y-2 text-sm text-gray-300">
          <p>
            Connect to a supported AI provider by entering your API Key below. Your key is kept in your operating system's
            credential store and is sent only to the selected provider.
          </p>
          <p className="font-bold text-yellow-400">
            Be cautious not to expose this key. If you share your screen or work in a public place, treat it like a password.
          </p>
        </div>
        <div className="space-y-4">
          <ProviderSelect
            provider={provider}
            onChange={(chosen) => change({ provider: chosen })}
            className="w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2"
          />
          <ApiKeyField provider={provider} value={shownKey} onChange={(value) => setKey(provider, value)} />
          {!isStoreAvailable && (
            <p className="flex items-start gap-2 text-sm text-red-400">
              <TriangleAlert aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0" />
              The system's credential store is not available, so API keys cannot be saved. AI features stay off until it is.
            </p>
          )}
          <textarea
            aria-label="System Prompt"
            disabled
            rows={2}
            placeholder="System Prompt (Managed by Fenruda)"
            value={MANAGED_PROMPT}
            className="w-full resize-none rounded-lg border border-gray-700 bg-gray-800/50 px-3 py-2 text-gray-400"
          />
          <p className="text-sm text-gray-400">
            <strong>Note:</strong> The experimental "Log Food" and "Save Recipe" buttons work best with English AI responses that
            clearly label nutritional info (e.g., "Calories: 100", "Protein: 10g").
          </p>
        </div>
      </Card>
      <Card>
        <h2 className="mb-4 text-xl font-semibold">AI Features</h2>
        <FeatureRow
          title={'Show "Today\'s Tip" on Dashboard'}
          description="Enable or disable the daily tip card on your dashboard."
          checked={isTipCardOn}
          onChange={(checked) => setDraft((previous) => withTipCard(previous, checked))}
        />
        <FeatureRow
          title="AI-Powered Daily Tips"
          description="Generate personalized tips on your dashboard based on your data, location, and weather."
          checked={draft.isAiTipsEnabled === true}
          onChange={(checked) => change({ isAiTipsEnabled: checked })}
          disabled={!isTipCardOn}
          isDimmed={!isTipCardOn}
        >
          <Warning
            tone="yellow"
            label="Warning:"
            text=" Enabling this feature will make an API call to your selected provider after some time, which will consume API tokens and may incur costs."
          />
        </FeatureRow>
        <FeatureRow
          title="Hourly AI Today's Tip"
          description="If enabled, the AI tip on your dashboard will refresh hourly with new context."
          checked={draft.isHourlyAiTipsEnabled === true}
          onChange={(checked) => change({ isHourlyAiTipsEnabled: checked })}
        >
          <Warning tone="red" label="Warning:" text=" Enabling this can consume a lot of API tokens and may lead to significant costs." />
        </FeatureRow>
        <FeatureRow
          title="Enable Progress Photo AI Analysis"
          description="Allow AI to analyze your photos. This sends images to your AI provider."
          checked={draft.isProgressAnalysisEnabled === true}
          onChange={(checked) => change({ isProgressAnalysisEnabled: checked })}
          disabled={shownKey === ""}
        >
          <Warning
            tone="red"
            label="Privacy Warning:"
            text=" This feature sends your photos to your AI provider (Google/OpenAI). Please consider the privacy implications."
          />
        </FeatureRow>
      </Card>
      <div className="flex justify-end">
        <button
          type="button"
          onClick={() => void save()}
          className="rounded-lg bg-teal-600 px-5 py-2.5 font-semibold text-white transition-colors hover:bg-teal-500"
        >
          Save AI Settings
        </button>
      </div>
    </div>
  );
}
