import { useEffect, useState, type ReactNode } from "react";
import { showToast } from "../../core/notifications/messages";
import { showOutcome } from "../../core/notifications/outcome";
import { useCatalogue } from "../../core/shell/catalogueContext";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import {
  ACTION_LIMIT,
  ACTION_LIMIT_MESSAGE,
  contextMenuActionsOf,
  quickAccessAppsOf,
  taskbarActionsOf,
  toggleKey,
} from "../quickAccess/quickAccessLists";
import { saveAppearance } from "../preferencesOperations";
import { flagValue, sliderValue, START_PAGES, type BackgroundSetting, type PreferenceFlag } from "./appearanceDraft";
import type { AppPreferences } from "../../core/records/preferences";

function Setting({ title, note, children, className = "" }: { title: string; note: string; children?: ReactNode; className?: string }) {
  return (
    <div className={`space-y-3 border-b border-gray-700/50 py-5 first:pt-0 last:border-b-0 ${className}`}>
      <div>
        <h3 className="font-semibold">{title}</h3>
        <p className="text-sm text-gray-400">{note}</p>
      </div>
      {children}
    </div>
  );
}

function SwitchRow({ label, checked, onChange, disabled }: { label: string; checked: boolean; onChange: () => void; disabled?: boolean }) {
  return (
    <div className="flex items-center justify-between gap-4">
      <span>{label}</span>
      <Switch label={label} checked={checked} onChange={onChange} disabled={disabled} />
    </div>
  );
}

interface ChipsProps {
  label: string;
  chosen: readonly string[];
  onToggle: (key: string) => void;
  disabled?: boolean;
}

function NavigationChips({ label, chosen, onToggle, disabled = false }: ChipsProps) {
  const { navigationItems } = useCatalogue();
  return (
    <div role="group" aria-label={label} className="flex flex-wrap gap-2">
      {navigationItems.map((item) => {
        const isChosen = chosen.includes(item.key);
        return (
          <button
            key={item.key}
            type="button"
            aria-pressed={isChosen}
            disabled={disabled}
            onClick={() => onToggle(item.key)}
            className={`rounded-full px-3 py-1.5 text-sm transition-colors ${
              isChosen ? "bg-teal-500 text-white" : "bg-gray-700/70 text-gray-300 hover:bg-gray-600"
            }`}
          >
            {item.label}
          </button>
        );
      })}
    </div>
  );
}

interface SliderProps {
  label: string;
  field: BackgroundSetting;
  min: number;
  max: number;
  step: number;
  value: number;
  shown: string;
  onChange: (field: BackgroundSetting, value: number) => void;
}

function Slider({ label, field, min, max, step, value, shown, onChange }: SliderProps) {
  return (
    <label className="flex items-center gap-4">
      <span className="w-24 shrink-0 text-sm text-gray-300">{label}</span>
      <input
        type="range"
        aria-label={label}
        min={min}
        max={max}
        step={step}
        value={value}
        onChange={(event) => onChange(field, Number(event.target.value))}
        className="min-w-0 flex-1 accent-teal-500"
      />
      <span className="w-12 shrink-0 text-right font-mono text-sm">{shown}</span>
    </label>
  );
}

// Edits a copy of the preferences; nothing is stored before "Save Appearance", and leaving
// the section (which unmounts it) drops the copy.
export function AppearanceSection() {
  const stored = useRecordValue("appPreferences");
  const [draft, setDraft] = useState<AppPreferences>(() => ({ ...stored }));
  useEffect(() => setDraft({ ...stored }), [stored]);

  const change = (changes: Partial<AppPreferences>) => setDraft((previous) => ({ ...previous, ...changes }));
  const flip = (flag: PreferenceFlag) => setDraft((previous) => ({ ...previous, [flag]: !flagValue(previous, flag) }));
  const toggleLimited = (field: "taskbarActions" | "contextMenuActions", current: string[], key: string) => {
    const result = toggleKey(current, key, ACTION_LIMIT);
    if (result.refused) showToast(ACTION_LIMIT_MESSAGE, "error");
    else change({ [field]: result.list });
  };
  const setSlider = (field: BackgroundSetting, value: number) => change({ [field]: value });

  const save = () => showOutcome(saveAppearance(draft));

  const isMetric = draft.unitSystem !== "imperial";
  const gradients = flagValue(draft, "isGradientEnabled");
  const taskbar = flagValue(draft, "isTaskbarEnabled");
  const taskbarActions = taskbarActionsOf(draft);
  const contextMenuActions = contextMenuActionsOf(draft);
  const brightness = sliderValue(draft, "bubbleBrightness");
  const speed = sliderValue(draft, "bubbleSpeed");
  const bubbles = sliderValue(draft, "bubbleCount");

  const unitButton = (metric: boolean, label: string) => (
    <button
      type="button"
      aria-pressed={isMetric === metric}
      onClick={() => change({ unitSystem: metric ? "metric" : "imperial" })}
      className={`flex-1 rounded-lg px-3 py-2 text-sm transition-colors ${
        isMetric === metric ? "bg-teal-500 text-white" : "text-gray-300 hover:bg-white/5"
      }`}
    >
      {label}
    </button>
  );

  return (
    <Card>
      <h2 className="mb-6 text-xl font-semibold">Appearance &amp; Behavior</h2>
      <Setting title="Unit System" note="Choose the unit system for weight, height, etc.">
        <div className="flex gap-1 rounded-xl bg-gray-800/70 p-1">
          {unitButton(true, "Metric (kg, cm)")}
          {unitButton(false, "Imperial (lbs, in)")}
        </div>
      </Setting>
      <Setting title="Start Page" note="Choose which page the app opens to by default.">
        <select
          aria-label="Start Page"
          value={draft.startPage || "dashboard"}
          onChange={(event) => change({ startPage: event.target.value })}
          className="w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2"
        >
          {START_PAGES.map((page) => (
            <option key={page.view} value={page.view}>
              {page.label}
            </option>
          ))}
        </select>
      </Setting>
      <Setting title="Show Clock" note="Display the current time in the header.">
        <SwitchRow label="Enable Clock" checked={flagValue(draft, "isClockVisible")} onChange={() => flip("isClockVisible")} />
      </Setting>
      <Setting title="Theme" note="This application uses a dark theme by default to reduce eye strain." />
      <Setting title="Gradient Background" note="Enable decorative, animated gradients in the background.">
        <SwitchRow label="Enable Gradients" checked={gradients} onChange={() => flip("isGradientEnabled")} />
      </Setting>
      <Setting
        title="Background Animation"
        note="Enable subtle movement in the gradient background."
        className={gradients ? "" : "opacity-50"}
      >
        <SwitchRow
          label="Enable Animation"
          checked={flagValue(draft, "isAnimationEnabled")}
          onChange={() => flip("isAnimationEnabled")}
          disabled={!gradients}
        />
      </Setting>
      <Setting
        title="Background Customization"
        note="Adjust the look and feel of the animated background."
        className={gradients ? "" : "opacity-50"}
      >
        <Slider label="Brightness" field="bubbleBrightness" min={0.05} max={0.5} step={0.01} value={brightness} shown={`${Math.round(brightness * 100)}%`} onChange={setSlider} />
        <Slider label="Speed" field="bubbleSpeed" min={10} max={120} step={1} value={speed} shown={`${speed}s`} onChange={setSlider} />
        <Slider label="Bubbles" field="bubbleCount" min={1} max={4} step={1} value={bubbles} shown={String(bubbles)} onChange={setSlider} />
      </Setting>
      <Setting title="Quick Access Taskbar" note="Show a floating taskbar at the bottom of the screen for quick actions.">
        <SwitchRow label="Enable Taskbar" checked={taskbar} onChange={() => flip("isTaskbarEnabled")} />
      </Setting>
      <div inert={!taskbar} className={`transition-opacity ${taskbar ? "" : "opacity-40"}`}>
        <Setting title="Taskbar Actions" note="Select up to 5 actions to show in the floating taskbar.">
          <NavigationChips
            label="Taskbar Actions"
            chosen={taskbarActions}
            disabled={!taskbar}
            onToggle={(key) => toggleLimited("taskbarActions", taskbarActions, key)}
          />
        </Setting>
        <Setting title="Maximized Quick Access Apps" note="Select which apps appear in the maximized taskbar view.">
          <NavigationChips
            label="Maximized Quick Access Apps"
            chosen={quickAccessAppsOf(draft)}
            disabled={!taskbar}
            onToggle={(key) => change({ quickAccessApps: toggleKey(quickAccessAppsOf(draft), key).list })}
          />
        </Setting>
      </div>
      <Setting title="Context Menu Actions" note="Select up to 5 quick access items for the right-click menu.">
        <NavigationChips
          label="Context Menu Actions"
          chosen={contextMenuActions}
          onToggle={(key) => toggleLimited("contextMenuActions", contextMenuActions, key)}
        />
      </Setting>
      <div className="mt-6 flex justify-end">
        <button
          type="button"
          onClick={save}
          className="rounded-lg bg-teal-600 px-5 py-2.5 font-semibold text-white transition-colors hover:bg-teal-500"
        >
          Save Appearance
        </button>
      </div>
    </Card>
  );
}
