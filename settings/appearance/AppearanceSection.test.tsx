// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { dismissToast } from "../../core/notifications/messages";
import { lastToast, setUpRecords } from "../../core/settingsHub/testSupport";
import { stored } from "../../core/shell/testSupport";
import { rootRecord } from "../../core/store/rootRecords";
import { AppCatalogueWrapper } from "../../ui/app/testSupport";
import { AppearanceSection } from "./AppearanceSection";

const FIVE = ["log", "workout", "timer", "planner", "recipes"];

async function renderSection(preferences: Record<string, unknown>) {
  await setUpRecords({ appPreferences: stored(preferences) });
  render(<AppearanceSection />, { wrapper: AppCatalogueWrapper });
}

const chip = (group: string, label: string) =>
  within(screen.getByRole("group", { name: group })).getByRole("button", { name: label });
const chosenChips = (group: string) =>
  within(screen.getByRole("group", { name: group }))
    .getAllByRole("button")
    .filter((b) => b.getAttribute("aria-pressed") === "true")
    .map((b) => b.textContent);
const save = () => fireEvent.click(screen.getByRole("button", { name: "Save Appearance" }));

describe("AppearanceSection", () => {
  afterEach(() => {
    cleanup();
    dismissToast();
  });

  it.each([
    ["Taskbar Actions", "taskbarActions"],
    ["Context Menu Actions", "contextMenuActions"],
  ])("%s refuses a sixth entry with the limit message", async (group, field) => {
    await renderSection({ isTaskbarEnabled: true, [field]: FIVE });
    fireEvent.click(chip(group, "Fasting"));
    expect(lastToast()).toEqual({ message: "You can select a maximum of 5 actions.", type: "error" });
    expect(chosenChips(group)).toEqual(["Log Food", "Workout", "Timer", "Recipes", "Planner"]);
    save();
    expect(rootRecord("appPreferences").get()[field as "taskbarActions"]).toEqual(FIVE);
  });

  it("appends a newly chosen action at the end and removes a chosen one", async () => {
    await renderSection({ isTaskbarEnabled: true, taskbarActions: ["log", "timer"] });
    fireEvent.click(chip("Taskbar Actions", "Dashboard"));
    fireEvent.click(chip("Taskbar Actions", "Log Food"));
    save();
    expect(rootRecord("appPreferences").get().taskbarActions).toEqual(["timer", "dashboard"]);
  });

  it("changes nothing stored until saved, then stores the whole draft with a toast", async () => {
    await renderSection({ unitSystem: "metric", startPage: "dashboard" });
    fireEvent.click(screen.getByRole("button", { name: "Imperial (lbs, in)" }));
    fireEvent.change(screen.getByRole("combobox", { name: "Start Page" }), { target: { value: "planner" } });
    fireEvent.click(screen.getByRole("switch", { name: "Enable Clock" }));
    fireEvent.change(screen.getByRole("slider", { name: "Speed" }), { target: { value: "90" } });
    expect(rootRecord("appPreferences").get()).toEqual({ unitSystem: "metric", startPage: "dashboard" });
    save();
    expect(rootRecord("appPreferences").get()).toEqual({
      unitSystem: "imperial", startPage: "planner", isClockVisible: false, bubbleSpeed: 90,
    });
    expect(lastToast()).toEqual({ message: "Appearance settings saved!", type: "success" });
  });

  it("takes a fresh draft when the stored record changes", async () => {
    await renderSection({ unitSystem: "metric", startPage: "dashboard" });
    fireEvent.click(screen.getByRole("button", { name: "Imperial (lbs, in)" }));
    act(() => rootRecord("appPreferences").set((p) => ({ ...p, startPage: "log" })));
    expect((screen.getByRole("combobox", { name: "Start Page" }) as HTMLSelectElement).value).toBe("log");
    expect(screen.getByRole("button", { name: "Metric (kg, cm)" }).getAttribute("aria-pressed")).toBe("true");
  });

  it.each([
    [{}, "25%", "45s", "4"],
    [{ bubbleBrightness: 0, bubbleSpeed: 0, bubbleCount: 0 }, "25%", "45s", "4"],
    [{ bubbleBrightness: 0.123, bubbleSpeed: 12, bubbleCount: 2 }, "12%", "12s", "2"],
  ])("shows the sliders of %j as %s, %s, %s", async (values, brightness, speed, bubbles) => {
    await renderSection({ unitSystem: "metric", startPage: "dashboard", ...values });
    const shown = (name: string) => screen.getByRole("slider", { name }).closest("label")!.lastElementChild!.textContent;
    expect([shown("Brightness"), shown("Speed"), shown("Bubbles")]).toEqual([brightness, speed, bubbles]);
  });

  it("counts missing switches as on, except the taskbar", async () => {
    await renderSection({ unitSystem: "metric", startPage: "dashboard" });
    const states = ["Enable Clock", "Enable Gradients", "Enable Animation", "Enable Taskbar"].map(
      (name) => screen.getByRole("switch", { name }).getAttribute("aria-checked"),
    );
    expect(states).toEqual(["true", "true", "true", "false"]);
    fireEvent.click(screen.getByRole("switch", { name: "Enable Gradients" }));
    save();
    expect(rootRecord("appPreferences").get().isGradientEnabled).toBe(false);
  });

  it("with gradients off, disables the animation switch but keeps the sliders usable", async () => {
    await renderSection({ isGradientEnabled: false });
    expect((screen.getByRole("switch", { name: "Enable Animation" }) as HTMLButtonElement).disabled).toBe(true);
    const brightness = screen.getByRole("slider", { name: "Brightness" }) as HTMLInputElement;
    expect(brightness.disabled).toBe(false);
    expect(screen.getByRole("heading", { name: "Background Customization" }).closest(".opacity-50")).not.toBeNull();
  });

  it("with the taskbar off, the taskbar and panel chips cannot be used; the context menu chips can", async () => {
    await renderSection({ isTaskbarEnabled: false });
    const disabled = (group: string) => (chip(group, "Fasting") as HTMLButtonElement).disabled;
    expect([disabled("Taskbar Actions"), disabled("Maximized Quick Access Apps"), disabled("Context Menu Actions")]).toEqual([
      true, true, false,
    ]);
    fireEvent.click(screen.getByRole("switch", { name: "Enable Taskbar" }));
    expect(disabled("Taskbar Actions")).toBe(false);
  });

  it("allows any number of quick-access apps", async () => {
    const all = ["dashboard", "log", "workout", "timer", "ai_chat", "ai_insights"];
    await renderSection({ isTaskbarEnabled: true, quickAccessApps: all });
    fireEvent.click(chip("Maximized Quick Access Apps", "Profile"));
    save();
    expect(rootRecord("appPreferences").get().quickAccessApps).toEqual([...all, "profile"]);
  });
});
