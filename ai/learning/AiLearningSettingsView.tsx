import { useEffect, useState, type ReactNode } from "react";
import { showToast } from "../../core/notifications/messages";
import { showOutcome } from "../../core/notifications/outcome";
import type { AiLearningSettings } from "../../core/records/ai";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { isPermitted } from "../insights/learningPermissions";
import { useApiKeyStatus } from "../keys/apiKeyStore";
import { permissionLabel, permissionMembers, switchLearning, withPermission } from "./learningDraft";
import { saveLearningSettings } from "./learningOperations";

const WARNINGS: ReadonlyArray<[label: string, text: string]> = [
  [
    "High API Usage:",
    " This feature performs deep analysis of your data, which can consume a significant amount of API tokens, potentially leading to high costs from your AI provider (e.g., Google or OpenAI).",
  ],
  [
    "Data Privacy:",
    " When enabled, your anonymized health and log data will be sent to the AI provider for analysis. While we only send log data (no personal identifiers), please be aware of this before proceeding.",
  ],
  [
    "Use At Your Own Risk:",
    " This is an experimental feature. The insights are AI-generated and may not be accurate. They are not a substitute for professional medical or nutritional advice.",
  ],
];

function CardTitle({ title, note }: { title: string; note?: string }) {
  return (
    <div className="mb-4">
      <h3 className="text-lg font-semibold">{title}</h3>
      {note && <p className="text-sm text-gray-400">{note}</p>}
    </div>
  );
}

// Dimmed and unclickable while learning is off in the draft.
function WhileEnabled({ isEnabled, children }: { isEnabled: boolean; children: ReactNode }) {
  return (
    <div inert={!isEnabled} className={`space-y-6 transition-opacity ${isEnabled ? "" : "pointer-events-none opacity-50"}`}>
      {children}
    </div>
  );
}

// Edits a copy of the record; nothing is stored before "Save AI Learning Settings".
export function AiLearningSettingsView() {
  const stored = useRecordValue("aiLearningSettings");
  const { isCurrentKeySet, isKnown } = useApiKeyStatus();
  const [draft, setDraft] = useState<AiLearningSettings>(() => ({ ...stored }));
  useEffect(() => setDraft({ ...stored }), [stored]);
  // Without a key learning cannot run, so the draft is switched off at once (stored only on save).
  useEffect(() => {
    if (isKnown && !isCurrentKeySet && draft.isEnabled) setDraft((previous) => ({ ...previous, isEnabled: false }));
  }, [isKnown, isCurrentKeySet, draft.isEnabled]);

  const isEnabled = draft.isEnabled === true;
  const toggleLearning = (isOn: boolean) => {
    const result = switchLearning(draft, isOn, isCurrentKeySet);
    if ("refused" in result) showToast(result.refused, "error");
    else setDraft(result.draft);
  };
  const save = () => showOutcome(saveLearningSettings(draft));

  return (
    <section className="space-y-6">
      <h2 className="text-2xl font-bold">AI Learning (Experimental)</h2>

      <Card className="border-red-500/70!">
        <h3 className="mb-3 text-lg font-semibold text-red-400">⚠️ Experimental Feature Warning</h3>
        <div className="space-y-2 text-sm text-gray-300">
          {WARNINGS.map(([label, text]) => (
            <p key={label}>
              <strong>{label}</strong>
              {text}
            </p>
          ))}
        </div>
      </Card>

      <Card className="flex items-center justify-between gap-4">
        <div className="min-w-0">
          <h3 className="text-lg font-semibold">Enable AI Learning</h3>
          <p className="text-sm text-gray-400">
            {isCurrentKeySet ? "Allow the AI to learn from your data and provide insights." : "An AI API Key is required. Please add one in AI Settings."}
          </p>
        </div>
        <Switch label="Enable AI Learning" checked={isEnabled} disabled={!isCurrentKeySet} onChange={toggleLearning} />
      </Card>

      <WhileEnabled isEnabled={isEnabled}>
        <Card aria-label="Data Permissions">
          <CardTitle title="Data Permissions" note="Choose which data the AI is allowed to analyze." />
          <div className="space-y-4">
            {permissionMembers(draft).map((member) => {
              const label = permissionLabel(member);
              return (
                <div key={member} className="flex items-center justify-between gap-4">
                  <span>{label}</span>
                  <Switch label={label} checked={isPermitted(draft, member)} onChange={() => setDraft((previous) => withPermission(previous, member))} />
                </div>
              );
            })}
          </div>
        </Card>
        <Card aria-label="Configuration">
          <CardTitle title="Configuration" />
          <label className="block">
            <span className="mb-2 block font-medium">Analysis Frequency</span>
            <select
              value={draft.analysisFrequency === "daily" ? "daily" : "weekly"}
              onChange={(event) => setDraft((previous) => ({ ...previous, analysisFrequency: event.target.value }))}
              className="w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2"
            >
              <option value="daily">Daily</option>
              <option value="weekly">Weekly</option>
            </select>
          </label>
          <p className="mt-2 text-sm text-gray-400">How often the AI should run its analysis. Less frequent analysis uses fewer tokens.</p>
        </Card>
      </WhileEnabled>

      <div className="flex justify-end">
        <button
          type="button"
          onClick={save}
          className="rounded-lg bg-teal-600 px-5 py-2.5 font-semibold text-white transition-colors hover:bg-teal-500"
        >
          Save AI Learning Settings
        </button>
      </div>
    </section>
  );
}
