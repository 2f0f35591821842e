import type { SettingsSectionDescription } from "../settingsHub/settingsSection";
import type { ActionDescription, ViewDescription } from "./viewDescription";

// Work that must be done before the shell mounts. It must settle without rejecting.
export type StartTask = () => Promise<unknown>;

// What a feature folder plugs into the shell.
export interface FeatureDescription {
  views?: readonly ViewDescription[];
  actions?: readonly ActionDescription[];
  settingsSections?: readonly SettingsSectionDescription[];
  // Hooks the shell calls on every render for the whole run, whether locked or not.
  shellHooks?: readonly (() => void)[];
  startTasks?: readonly StartTask[];
}
