// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { navigationKeys } from "../../core/navigation/navigationItems";
import { setUpRecords, setWindowWidth } from "../../core/settingsHub/testSupport";
import { stored } from "../../core/shell/testSupport";
import { rootRecord } from "../../core/store/rootRecords";
import { AppCatalogueWrapper } from "../../ui/app/testSupport";
import { QuickAccessSettingsDialog } from "./QuickAccessSettingsDialog";
import { Taskbar } from "./Taskbar";

async function renderTaskbar(preferences: Record<string, unknown>, view = "dashboard") {
  await setUpRecords({ appPreferences: stored({ isTaskbarEnabled: true, ...preferences }) });
  const props = { view, setView: vi.fn(), onOpenTimer: vi.fn(), onOpenQuickAccessSettings: vi.fn() };
  render(<Taskbar {...props} />, { wrapper: AppCatalogueWrapper });
  return props;
}

const bar = () => screen.getByRole("toolbar", { name: "Taskbar" });
const strip = () => within(screen.getByTestId("taskbar-strip"));
const stripLabels = () => strip().queryAllByRole("button", { hidden: true }).map((b) => b.getAttribute("aria-label"));
const expand = () => fireEvent.click(screen.getByRole("button", { name: "Taskbar actions" }));
const openPanel = () => fireEvent.click(screen.getByRole("button", { name: "Maximize" }));
const panel = () => within(screen.getByRole("dialog", { name: "Quick Access" }));

describe("Taskbar", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    setWindowWidth(1024);
  });

  it.each([
    [600, ["Log Food", "Workout", "Timer", "Planner", "Recipes"]],
    [300, ["Log Food", "Workout"]],
  ])("on a %i px window shows %j", async (width, labels) => {
    setWindowWidth(width);
    await renderTaskbar({ taskbarActions: ["log", "workout", "timer", "planner", "recipes"] });
    expect(stripLabels()).toEqual(labels);
  });

  it("follows window resizes and changes of the actions", async () => {
    setWindowWidth(1200);
    await renderTaskbar({ taskbarActions: ["log", "workout", "timer"] });
    expect(stripLabels()).toHaveLength(3);
    act(() => setWindowWidth(280));
    expect(stripLabels()).toEqual(["Log Food", "Workout"]);
    act(() => rootRecord("appPreferences").set((p) => ({ ...p, taskbarActions: ["reports"] })));
    expect(stripLabels()).toEqual(["Reports"]);
  });

  it("keeps three buttons while the actions are missing", async () => {
    setWindowWidth(250);
    await renderTaskbar({});
    expect(stripLabels()).toEqual(["Log Food", "Workout", "Timer"]);
  });

  it("opens a view or the timer, then collapses the strip", async () => {
    const props = await renderTaskbar({ taskbarActions: ["log", "timer"] }, "log");
    expand();
    expect(strip().getByRole("button", { name: "Log Food" }).getAttribute("aria-current")).toBe("page");
    fireEvent.click(strip().getByRole("button", { name: "Timer" }));
    expect(props.onOpenTimer).toHaveBeenCalledTimes(1);
    expect(props.setView).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Taskbar actions" }).getAttribute("aria-expanded")).toBe("false");
    expand();
    fireEvent.click(strip().getByRole("button", { name: "Log Food" }));
    expect(props.setView).toHaveBeenCalledWith("log");
  });

  it("the panel and the strip close each other", async () => {
    await renderTaskbar({});
    expand();
    openPanel();
    expect(screen.getByRole("button", { name: "Taskbar actions" }).getAttribute("aria-expanded")).toBe("false");
    expand();
    expect(screen.queryByRole("dialog", { name: "Quick Access" })).toBeNull();
  });

  describe("idle", () => {
    it.each([
      [1200, "true"],
      [700, "false"],
    ])("on a %i px window an untouched bar sinks: %s", async (width, sunk) => {
      setWindowWidth(width);
      await renderTaskbar({});
      act(() => vi.advanceTimersByTime(4_999));
      expect(bar().getAttribute("data-idle")).toBe("false");
      act(() => vi.advanceTimersByTime(1));
      expect(bar().getAttribute("data-idle")).toBe("true");
      expect(bar().getAttribute("data-sunk")).toBe(sunk);
    });

    it("a pointer entry brings it back and restarts the delay", async () => {
      setWindowWidth(1200);
      await renderTaskbar({});
      act(() => vi.advanceTimersByTime(5_000));
      fireEvent.mouseEnter(bar());
      expect(bar().getAttribute("data-sunk")).toBe("false");
      act(() => vi.advanceTimersByTime(4_000));
      expect(bar().getAttribute("data-sunk")).toBe("false");
      act(() => vi.advanceTimersByTime(1_000));
      expect(bar().getAttribute("data-sunk")).toBe("true");
    });

    it("does not sink while the strip is expanded or the panel open", async () => {
      setWindowWidth(1200);
      await renderTaskbar({});
      expand();
      act(() => vi.advanceTimersByTime(10_000));
      expect(bar().getAttribute("data-idle")).toBe("false");
      openPanel();
      act(() => vi.advanceTimersByTime(10_000));
      expect(bar().getAttribute("data-idle")).toBe("false");
      openPanel(); // closes it
      act(() => vi.advanceTimersByTime(5_000));
      expect(bar().getAttribute("data-idle")).toBe("true");
    });
  });

  describe("quick-access panel", () => {
    it("shows the eight default tiles and Add App when the list is missing", async () => {
      const props = await renderTaskbar({});
      openPanel();
      const tiles = panel().getAllByRole("button").map((b) => b.textContent).filter(Boolean);
      expect(tiles).toEqual(["Log Food", "Workout", "Timer", "Planner", "Fasting", "Reports", "Recipes", "Shopping", "Add App"]);
      fireEvent.click(panel().getByRole("button", { name: "Add App" }));
      expect(props.onOpenQuickAccessSettings).toHaveBeenCalledTimes(1);
    });

    it("shows no Add App tile with all 21 apps chosen", async () => {
      await renderTaskbar({ quickAccessApps: [...navigationKeys] });
      openPanel();
      expect(panel().queryByRole("button", { name: "Add App" })).toBeNull();
      expect(panel().getAllByRole("button", { name: /./ }).length).toBe(22); // 21 tiles and the close button
    });

    it("a Timer tile opens the timer and closes the panel", async () => {
      const props = await renderTaskbar({ quickAccessApps: ["timer"] });
      openPanel();
      fireEvent.click(panel().getByRole("button", { name: "Timer" }));
      expect(props.onOpenTimer).toHaveBeenCalledTimes(1);
      expect(screen.queryByRole("dialog", { name: "Quick Access" })).toBeNull();
    });
  });
});

describe("QuickAccessSettingsDialog", () => {
  afterEach(cleanup);

  it("stores each click at once, appending or removing", async () => {
    await setUpRecords({ appPreferences: stored({ quickAccessApps: ["log", "timer"] }) });
    render(<QuickAccessSettingsDialog isOpen onClose={() => {}} />, { wrapper: AppCatalogueWrapper });
    const dialog = within(screen.getByRole("dialog", { name: "Customize Quick Access" }));
    expect(dialog.getAllByRole("button", { pressed: true }).map((b) => b.textContent)).toEqual(["Log Food", "Timer"]);
    fireEvent.click(dialog.getByRole("button", { name: "Profile" }));
    fireEvent.click(dialog.getByRole("button", { name: "Log Food" }));
    expect(rootRecord("appPreferences").get().quickAccessApps).toEqual(["timer", "profile"]);
  });
});
