// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { chooseStartView } from "../../core/shell/startPage";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { App } from "./App";

const onboarded = stored({ name: "Ann", age: 34, hasCompletedOnboarding: true });

async function startShell(entries: Record<string, string> = {}) {
  await installMemoryStore({ profile: onboarded, ...entries });
  bindRootRecords();
  render(<App />);
  act(() => vi.advanceTimersByTime(1_500));
}

const sidebar = () => within(screen.getByRole("navigation", { name: "Main" }));
const currentDestination = () => sidebar().getAllByRole("button").filter((b) => b.getAttribute("aria-current") === "page");

describe("App", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, "warn").mockImplementation(() => {});
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("shows the splash for 1.5 s, then the main layout", async () => {
    await installMemoryStore({ profile: onboarded });
    bindRootRecords();
    render(<App />);
    expect(screen.getByText("Loading Fenruda...")).toBeTruthy();
    expect(screen.getByText("Version 3.0.0")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1_499));
    expect(screen.queryByRole("navigation", { name: "Main" })).toBeNull();
    // Already built behind the splash, but out of reach of clicks and keys.
    const builtEarly = document.querySelector("nav[aria-label='Main']");
    expect(builtEarly?.closest("[inert]")).not.toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Loading Fenruda...")).toBeNull();
    expect(screen.getByRole("navigation", { name: "Main" })).toBe(builtEarly);
    expect(builtEarly?.closest("[inert]")).toBeNull();
  });

  it.each([
    ["done within the splash's time", 900, 1_500],
    ["still running when the splash's time is up", 1_800, 1_800],
  ])("with start tasks %s, the splash ends once both are over", async (_, tasksMs, endsAtMs) => {
    await installMemoryStore({ profile: onboarded });
    bindRootRecords();
    const startTasks = new Promise<void>((resolve) => setTimeout(resolve, tasksMs));
    render(<App startTasks={startTasks} />);
    await act(() => vi.advanceTimersByTimeAsync(endsAtMs - 1));
    expect(screen.getByText("Loading Fenruda...")).toBeTruthy();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.queryByText("Loading Fenruda...")).toBeNull();
    expect(screen.getByRole("navigation", { name: "Main" })).toBeTruthy();
  });

  it("draws only the lock screen while the application password is set", async () => {
    await startShell({ passwordLock: stored({ enabled: true, hash: "MTIz" }) });
    expect(screen.queryByText("Loading Fenruda...")).toBeNull();
    expect(screen.queryByRole("navigation")).toBeNull();
    expect(screen.getByRole("status", { hidden: true })).toBeTruthy(); // the toast stays available
  });

  describe("first start", () => {
    async function firstStart() {
      await installMemoryStore();
      bindRootRecords();
      render(<App />);
      act(() => vi.advanceTimersByTime(1_500));
    }

    it("opens the profile setup over the whole window, on the plain grid, without the custom menu", async () => {
      await firstStart();
      const setup = screen.getByRole("region", { name: "Profile Setup" });
      expect(within(setup).getByRole("heading", { name: "Welcome to Fenruda!" })).toBeTruthy();
      expect(screen.queryByRole("navigation")).toBeNull();
      expect(screen.queryByRole("main")).toBeNull();
      // The default preferences ask for gradients; the setup keeps the grid all the same.
      expect(setup.parentElement?.style.backgroundSize).toBe("32px 32px");
      const notPrevented = fireEvent.contextMenu(setup, { clientX: 40, clientY: 50 });
      expect(notPrevented).toBe(true);
      expect(screen.queryByRole("menu")).toBeNull();
    });

    it("matches the default calorie goal to the default profile", async () => {
      await firstStart();
      expect(rootRecord("goals").get().calories).toBe(2708);
    });

    it("after 'I'll do this later' shows the dashboard, and the next start does not open the setup", async () => {
      await firstStart();
      fireEvent.click(screen.getByRole("button", { name: "I'll do this later" }));
      expect(screen.getByRole("navigation", { name: "Main" })).toBeTruthy();
      expect(screen.getByRole("region", { name: "Dashboard" })).toBeTruthy();
      expect(rootRecord("profile").get()).toMatchObject({ name: "User", age: 30, hasCompletedOnboarding: true });
      flushPendingWrites();
      expect(chooseStartView()).toBe("dashboard");
    });
  });

  it("switches views from the sidebar and highlights the chosen one", async () => {
    await startShell();
    expect(currentDestination().map((b) => b.textContent)).toEqual(["Dashboard"]);
    fireEvent.click(sidebar().getByRole("button", { name: "Log Food" }));
    expect(currentDestination().map((b) => b.textContent)).toEqual(["Log Food"]);
    expect(screen.getByRole("region", { name: "Log" })).toBeTruthy();
    fireEvent.click(sidebar().getByRole("button", { name: "Profile" }));
    expect(within(screen.getByRole("main")).getByRole("heading", { level: 1 }).textContent).toBe("Profile");
    expect(screen.getByRole("region", { name: "Profile" })).toBeTruthy();
  });

  it("never highlights Timer", async () => {
    await startShell();
    fireEvent.click(sidebar().getByRole("button", { name: "Workout" }));
    fireEvent.click(sidebar().getByRole("button", { name: "Timer" }));
    expect(currentDestination().map((b) => b.textContent)).toEqual(["Workout"]);
  });

  it("shows Insights only while AI learning is on", async () => {
    await startShell({ aiLearningSettings: stored({ isEnabled: true }) });
    expect(sidebar().getByRole("button", { name: "Insights" })).toBeTruthy();
    act(() => rootRecord("aiLearningSettings").set((s) => ({ ...s, isEnabled: false })));
    expect(sidebar().queryByRole("button", { name: "Insights" })).toBeNull();
  });

  it("shows an unknown start page as the dashboard", async () => {
    await startShell({ appPreferences: stored({ startPage: "no_such_view" }) });
    expect(currentDestination().map((b) => b.textContent)).toEqual(["Dashboard"]);
    expect(screen.getByRole("region", { name: "Dashboard" })).toBeTruthy();
  });

  it("holds back a restricted view and names it", async () => {
    await startShell({ parentalControls: stored({ enabled: true, passwordHash: "x", restrictedApps: ["log"] }) });
    fireEvent.click(sidebar().getByRole("button", { name: "Log Food" }));
    const notice = screen.getByRole("region", { name: "Log Food" });
    expect(notice.getAttribute("data-restricted")).toBe("true");
    expect(screen.queryByRole("region", { name: "Log" })).toBeNull();
  });

  it.each([
    [[false, true, true], "1"],
    [Array(12).fill(false), "9+"],
  ])("shows the unread badge %#", async (readFlags, badge) => {
    const list = readFlags.map((isRead, i) => ({ id: i + 1, message: `m${i}`, type: "info", date: "2025-01-01T00:00:00.000Z", isRead }));
    await startShell({ notifications: stored(list) });
    const bells = screen.getAllByRole("button", { name: /^Notifications/ });
    for (const bell of bells) expect(within(bell).getByTestId("notification-badge").textContent).toBe(badge);
  });

  it("shows no badge without unread notifications", async () => {
    await startShell();
    expect(screen.queryByTestId("notification-badge")).toBeNull();
  });

  describe("context menu", () => {
    it("opens on a secondary click and shows the chosen destinations", async () => {
      await startShell({ appPreferences: stored({ contextMenuActions: ["timer", "recipes"] }) });
      const notPrevented = fireEvent.contextMenu(screen.getByRole("main"), { clientX: 40, clientY: 50 });
      expect(notPrevented).toBe(false);
      const menu = screen.getByRole("menu");
      expect(within(menu).getAllByRole("menuitem").map((item) => item.textContent)).toEqual([
        "Dashboard", "Recipes", "Settings", "Profile",
      ]);
      fireEvent.click(within(menu).getByRole("menuitem", { name: "Recipes" }));
      expect(screen.queryByRole("menu")).toBeNull();
      expect(screen.getByRole("region", { name: "Recipes" })).toBeTruthy();
    });

    it.each([
      ["Escape", () => fireEvent.keyDown(document, { key: "Escape" })],
      ["a click elsewhere", () => fireEvent.mouseDown(screen.getByRole("main"))],
    ])("closes on %s", async (_case, close) => {
      await startShell();
      fireEvent.contextMenu(screen.getByRole("main"));
      expect(screen.getByRole("menu")).toBeTruthy();
      close();
      expect(screen.queryByRole("menu")).toBeNull();
    });

    it("leaves the web view's own menu in a text field", async () => {
      await startShell();
      const field = within(screen.getByRole("main")).getAllByRole("textbox")[0];
      const notPrevented = fireEvent.contextMenu(field);
      expect(notPrevented).toBe(true);
      expect(screen.queryByRole("menu")).toBeNull();
    });

    it("leaves the web view's own menu inside a window", async () => {
      await startShell();
      act(() => void window.dispatchEvent(new Event("offline")));
      const notPrevented = fireEvent.contextMenu(screen.getByText("Continue Offline"));
      expect(notPrevented).toBe(true);
      expect(screen.queryByRole("menu")).toBeNull();
    });
  });

  describe("moving between views", () => {
    const go = (label: string) => fireEvent.click(sidebar().getByRole("button", { name: label }));
    const titles = () => screen.getAllByRole("heading", { level: 1 }).map((heading) => heading.textContent);

    it.each([
      ["AI Chat", "AI Chat"],
      ["Log Food", "Log Food"],
      ["Planet Weight", "Planet Weight"],
    ])("titles the view chosen as %j with %j in the top bar and above the view", async (label, title) => {
      await startShell();
      go(label);
      expect(titles()).toEqual([title, title]);
    });

    it("opens each view at its top", async () => {
      await startShell();
      const main = screen.getByRole("main");
      main.scrollTop = 900;
      fireEvent.scroll(main);
      expect(main.scrollTop).toBe(900);
      go("Recipes");
      expect(main.scrollTop).toBe(0);
    });

    it("opens the AI settings from the chat's set-up card", async () => {
      await startShell();
      go("AI Chat");
      fireEvent.click(screen.getByRole("button", { name: "Go to Settings" }));
      const sections = within(screen.getByRole("navigation", { name: "Settings sections" }));
      expect(sections.getByRole("button", { name: "AI Settings" }).getAttribute("aria-current")).toBe("page");
    });
  });

  describe("notification centre", () => {
    const bell = () => screen.getAllByRole("button", { name: /^Notifications/ })[0];
    const centre = () => screen.queryByRole("region", { name: "Notification centre" });

    it.each([
      ["Escape", () => fireEvent.keyDown(document, { key: "Escape" })],
      ["a press outside it", () => fireEvent.mouseDown(screen.getByRole("main"))],
      ["the bell", () => fireEvent.click(bell())],
    ])("closes on %s", async (_case, close) => {
      await startShell();
      fireEvent.click(bell());
      expect(centre()).toBeTruthy();
      close();
      expect(centre()).toBeNull();
    });
  });

  describe("connectivity", () => {
    it("opens the offline notice when the connection drops", async () => {
      await startShell();
      act(() => void window.dispatchEvent(new Event("offline")));
      const notice = screen.getByRole("dialog", { name: "No Internet Connection" });
      expect(notice.textContent).toContain("You appear to be offline.");
      fireEvent.click(within(notice).getByRole("button", { name: "Continue Offline" }));
      expect(screen.queryByRole("dialog")).toBeNull();
    });

    it("closes the notice and reports when back online", async () => {
      await startShell();
      act(() => void window.dispatchEvent(new Event("offline")));
      act(() => void window.dispatchEvent(new Event("online")));
      expect(screen.queryByRole("dialog")).toBeNull();
      expect(screen.getByRole("status").textContent).toBe("You are back online!");
      expect(rootRecord("notifications").get()[0]).toMatchObject({ message: "You are back online!", type: "success" });
    });
  });
});
