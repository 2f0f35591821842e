import { Circle } from "lucide-react";
import { describe, expect, it } from "vitest";
import type { SettingsSectionDescription } from "../settingsHub/settingsSection";
import { assembleCatalogue, resolveView } from "./appCatalogue";
import type { FeatureDescription } from "./featureDescription";
import type { ViewDescription } from "./viewDescription";

const Blank = () => null;

const view = (key: string, extra: Partial<ViewDescription> = {}): ViewDescription => ({
  key,
  label: key.toUpperCase(),
  icon: Circle,
  Component: Blank,
  ...extra,
});

const section = (key: string, position: number): SettingsSectionDescription => ({
  key,
  label: key,
  icon: Circle,
  iconColor: "text-gray-400",
  position,
  Content: Blank,
});

const alwaysShown = () => true;
const hook = () => {};
const task = async () => {};
const Overlay = () => null;

// Two features whose entries interleave in every list.
const home: FeatureDescription = {
  views: [
    view("dashboard", { isDated: true, sidebar: { area: "list", position: 10 }, navigationPosition: 10 }),
    view("settings", { sidebar: { area: "footer", position: 10 }, navigationPosition: 40 }),
    view("setup", { coversWindow: true }),
  ],
  settingsSections: [section("about", 30), section("account", 10)],
  shellHooks: [hook],
  overlays: [Overlay],
};
const food: FeatureDescription = {
  views: [
    view("log", { sidebar: { area: "list", position: 30 }, navigationPosition: 20 }),
    view("calendar", { sidebar: { area: "list", position: 20, useIsShown: alwaysShown } }),
  ],
  actions: [{ key: "timer", label: "Timer", icon: Circle, action: "openStopwatch", sidebar: { area: "list", position: 40 }, navigationPosition: 30 }],
  settingsSections: [section("goals", 20)],
  startTasks: [task],
};

describe("assembleCatalogue", () => {
  const catalogue = assembleCatalogue([food, home]);

  it("orders the navigation items by position, views leading to themselves and actions carrying theirs", () => {
    expect(catalogue.navigationItems.map(({ key, view, action }) => ({ key, view, action }))).toEqual([
      { key: "dashboard", view: "dashboard", action: undefined },
      { key: "log", view: "log", action: undefined },
      { key: "timer", view: undefined, action: "openStopwatch" },
      { key: "settings", view: "settings", action: undefined },
    ]);
  });

  it("puts the sidebar entries in their area by position, keeping their visibility hook", () => {
    expect(catalogue.sidebarList.map((entry) => entry.key)).toEqual(["dashboard", "calendar", "log", "timer"]);
    expect(catalogue.sidebarList[1].useIsShown).toBe(alwaysShown);
    expect(catalogue.sidebarFooter.map((entry) => entry.key)).toEqual(["settings"]);
  });

  it("holds every view, actions aside, with its flags", () => {
    expect([...catalogue.views.keys()].sort()).toEqual(["calendar", "dashboard", "log", "settings", "setup"]);
    expect(catalogue.views.get("dashboard")?.isDated).toBe(true);
    expect(catalogue.views.get("setup")?.coversWindow).toBe(true);
  });

  it("orders the settings sections by position across features", () => {
    expect(catalogue.settingsSections.map((entry) => entry.key)).toEqual(["account", "goals", "about"]);
  });

  it("gathers the shell hooks, overlays and start tasks of every feature", () => {
    expect(catalogue.shellHooks).toEqual([hook]);
    expect(catalogue.overlays).toEqual([Overlay]);
    expect(catalogue.startTasks).toEqual([task]);
  });

  it.each<[string, FeatureDescription[], string]>([
    ["a key described twice", [home, food, { actions: [{ key: "log", label: "L", icon: Circle, action: "openStopwatch" }] }], '"log" is described twice'],
    ["two navigation items on one position", [home, { views: [view("x", { navigationPosition: 20 }), view("y", { navigationPosition: 20 })] }], "navigation items share position 20"],
    ["two sidebar entries on one place", [home, { views: [view("x", { sidebar: { area: "list", position: 10 } })] }], "sidebar list share position 10"],
    ["a settings section described twice", [home, { settingsSections: [section("account", 99)] }], '"account" is described twice'],
    ["two settings sections on one position", [home, { settingsSections: [section("data", 30)] }], "settings sections share position 30"],
    ["no fallback view", [food], 'fallback view "dashboard"'],
  ])("refuses %s", (_case, features, message) => {
    expect(() => assembleCatalogue(features)).toThrow(message);
  });
});

describe("resolveView", () => {
  const catalogue = assembleCatalogue([home]);

  it.each([
    ["settings", "settings"],
    ["setup", "setup"],
    ["no_such_view", "dashboard"],
    ["", "dashboard"],
  ])("%j shows %s", (key, shown) => {
    expect(resolveView(catalogue, key).key).toBe(shown);
  });
});
