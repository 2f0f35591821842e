import type { ComponentType } from "react";
import type { SettingsSectionDescription } from "../settingsHub/settingsSection";
import type { ActionDescription, ViewDescription } from "./viewDescription";

// Work that must be done before the shell mounts. It must settle without rejecting.
export type StartTask = () => Promise<unknown>;

// What the shell tells its hooks on every render.
export interface ShellHookState {
  // False during the splash and until the frame that ends it is drawn: application-wide
  // checks wait for it.
  isReady: boolean;
}

export type ShellHook = (shell: ShellHookState) => void;

// What a feature folder plugs into the shell.
export interface FeatureDescription {
  views?: readonly ViewDescription[];
  actions?: readonly ActionDescription[];
  settingsSections?: readonly SettingsSectionDescription[];
  // Hooks the shell calls on every render for the whole run, whether locked or not.
  shellHooks?: readonly ShellHook[];
  // Windows the shell draws for the whole run once unlocked, over every view; each
  // decides by itself when it is open.
  overlays?: readonly ComponentType[];
  startTasks?: readonly StartTask[];
}
