import type { ComponentType } from "react";
import type { NavigationItem } from "../navigation/navigationItems";
import type { SettingsSectionDescription } from "../settingsHub/settingsSection";
import type { FeatureDescription, ShellHook, StartTask } from "./featureDescription";
import type { ActionDescription, SidebarPlace, ViewDescription } from "./viewDescription";
import { FALLBACK_VIEW, type ViewKey } from "./viewKeys";

export interface SidebarEntry extends NavigationItem {
  useIsShown?: () => boolean;
}

// Everything the shell and the settings hub offer, derived once from the features' descriptions.
export interface AppCatalogue {
  views: ReadonlyMap<ViewKey, ViewDescription>;
  navigationItems: readonly NavigationItem[];
  sidebarList: readonly SidebarEntry[];
  sidebarFooter: readonly SidebarEntry[];
  settingsSections: readonly SettingsSectionDescription[];
  shellHooks: readonly ShellHook[];
  overlays: readonly ComponentType[];
  startTasks: readonly StartTask[];
}

type Destination = ViewDescription | ActionDescription;

const isAction = (destination: Destination): destination is ActionDescription => "action" in destination;

function asItem(destination: Destination): NavigationItem {
  const { key, label, icon } = destination;
  return isAction(destination) ? { key, label, icon, action: destination.action } : { key, label, icon, view: key };
}

// Ascending by position; two entries of one list on the same place are a mistake in a description.
function byPosition<T>(entries: readonly T[], position: (entry: T) => number, list: string): T[] {
  const taken = new Map<number, T>();
  for (const entry of entries) {
    if (taken.has(position(entry))) throw new Error(`Two entries of the ${list} share position ${position(entry)}`);
    taken.set(position(entry), entry);
  }
  return [...entries].sort((a, b) => position(a) - position(b));
}

function requireUnique(keys: readonly string[], what: string): void {
  const seen = new Set<string>();
  for (const key of keys) {
    if (seen.has(key)) throw new Error(`The ${what} "${key}" is described twice`);
    seen.add(key);
  }
}

function sidebarArea(destinations: readonly Destination[], area: SidebarPlace["area"]): SidebarEntry[] {
  const placed = destinations.filter((destination) => destination.sidebar?.area === area);
  return byPosition(placed, (destination) => destination.sidebar!.position, `sidebar ${area}`).map((destination) => ({
    ...asItem(destination),
    useIsShown: destination.sidebar!.useIsShown,
  }));
}

export function assembleCatalogue(features: readonly FeatureDescription[]): AppCatalogue {
  const views = features.flatMap((feature) => feature.views ?? []);
  const destinations: Destination[] = [...views, ...features.flatMap((feature) => feature.actions ?? [])];
  requireUnique(destinations.map((destination) => destination.key), "destination");
  if (!views.some((view) => view.key === FALLBACK_VIEW)) throw new Error(`No feature describes the fallback view "${FALLBACK_VIEW}"`);

  const settingsSections = features.flatMap((feature) => feature.settingsSections ?? []);
  requireUnique(settingsSections.map((section) => section.key), "settings section");
  const navigation = destinations.filter((destination) => destination.navigationPosition !== undefined);

  return {
    views: new Map(views.map((view) => [view.key, view])),
    navigationItems: byPosition(navigation, (destination) => destination.navigationPosition!, "navigation items").map(asItem),
    sidebarList: sidebarArea(destinations, "list"),
    sidebarFooter: sidebarArea(destinations, "footer"),
    settingsSections: byPosition(settingsSections, (section) => section.position, "settings sections"),
    shellHooks: features.flatMap((feature) => feature.shellHooks ?? []),
    overlays: features.flatMap((feature) => feature.overlays ?? []),
    startTasks: features.flatMap((feature) => feature.startTasks ?? []),
  };
}

// The view shown for a key; a key that names no view shows the fallback view.
export function resolveView(catalogue: AppCatalogue, viewKey: string): ViewDescription {
  return catalogue.views.get(viewKey) ?? catalogue.views.get(FALLBACK_VIEW)!;
}
