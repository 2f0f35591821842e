// @vitest-environment jsdom
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { CatalogueProvider } from "../../core/shell/catalogueContext";
import { Shell } from "../../core/shell/Shell";
import type { WindowProps } from "../../core/shell/shellParts";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { endTest, lastToast, settle } from "../../settings/privacy/testSupport";
import { appCatalogue } from "./appCatalogue";
import { shellParts } from "./shellParts";

// A stand-in shows whether the shell opened the timer window, apart from what the window draws.
function TimerStandIn({ isOpen, onClose }: WindowProps) {
  return isOpen ? (
    <div role="dialog" aria-label="Timer window">
      <button type="button" onClick={onClose}>
        Close timer
      </button>
    </div>
  ) : null;
}

let digest: string;
beforeAll(async () => {
  digest = await passwordDigest("parent-pw");
});

async function startShell(restrictedApps: string[]) {
  await installMemoryStore({
    profile: stored({ name: "Ann", age: 34, hasCompletedOnboarding: true }),
    parentalControls: stored({ enabled: true, passwordHash: digest, restrictedApps }),
    // No ticking clock: minutes of fake time then pass without hundreds of redraws.
    appPreferences: stored({ unitSystem: "metric", startPage: "dashboard", isClockVisible: false }),
  });
  bindRootRecords();
  render(
    <CatalogueProvider catalogue={appCatalogue}>
      <Shell parts={{ ...shellParts, TimerWindow: TimerStandIn }} />
    </CatalogueProvider>,
  );
  act(() => vi.advanceTimersByTime(1_500));
}

const sidebar = () => within(screen.getByRole("navigation", { name: "Main" }));
const unlockWindow = () => screen.queryByRole("dialog", { name: "Unlock Parental Settings" });

async function enterParentalPassword(password: string) {
  fireEvent.change(within(unlockWindow()!).getByPlaceholderText("Parental Password"), { target: { value: password } });
  fireEvent.click(within(unlockWindow()!).getByRole("button", { name: "Unlock" }));
}

// Role queries over the whole shell are slow in jsdom; the time limit allows for that.
describe("parental restrictions in the shell", { timeout: 15_000 }, () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(endTest);

  it("a restricted view shows the notice until unlocked for 5 minutes, then returns within a minute", async () => {
    await startShell(["log"]);
    fireEvent.click(sidebar().getByRole("button", { name: "Log Food" }));
    expect(screen.getByRole("heading", { name: "App Restricted" })).toBeTruthy();
    expect(screen.getByText('The "Log Food" feature is currently locked by Parental Controls.')).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Log" })).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Unlock Temporarily" }));
    await enterParentalPassword("wrong");
    await settle(() => expect(lastToast()).toEqual({ message: "Incorrect password.", type: "error" }));
    expect(unlockWindow()).toBeTruthy();

    await enterParentalPassword("parent-pw");
    await settle(() => expect(unlockWindow()).toBeNull());
    expect(lastToast()).toEqual({ message: "'Log Food' unlocked for 5 minutes.", type: "success" });
    expect(screen.getByRole("region", { name: "Log" })).toBeTruthy();

    // Other restricted views stay locked meanwhile.
    act(() => vi.advanceTimersByTime(299_000));
    fireEvent.click(sidebar().getByRole("button", { name: "Dashboard" }));
    fireEvent.click(sidebar().getByRole("button", { name: "Log Food" }));
    expect(screen.getByRole("region", { name: "Log" })).toBeTruthy();
    act(() => vi.advanceTimersByTime(61_000));
    expect(screen.getByRole("heading", { name: "App Restricted" })).toBeTruthy();
  });

  it("Cancel leaves the view restricted", async () => {
    await startShell(["recipes"]);
    fireEvent.click(sidebar().getByRole("button", { name: "Recipes" }));
    fireEvent.click(screen.getByRole("button", { name: "Unlock Temporarily" }));
    fireEvent.click(within(unlockWindow()!).getByRole("button", { name: "Cancel" }));
    expect(unlockWindow()).toBeNull();
    expect(screen.getByRole("heading", { name: "App Restricted" })).toBeTruthy();
  });

  it("a restricted timer asks for the password, then opens and stays allowed for 5 minutes", async () => {
    await startShell(["timer"]);
    fireEvent.click(sidebar().getByRole("button", { name: "Timer" }));
    expect(unlockWindow()).toBeTruthy();
    expect(screen.queryByRole("dialog", { name: "Timer window" })).toBeNull();

    await enterParentalPassword("parent-pw");
    await settle(() => expect(screen.getByRole("dialog", { name: "Timer window" })).toBeTruthy());
    expect(unlockWindow()).toBeNull();
    expect(lastToast()).toEqual({ message: "'Timer' unlocked for 5 minutes.", type: "success" });

    fireEvent.click(screen.getByRole("button", { name: "Close timer" }));
    act(() => vi.advanceTimersByTime(240_000));
    fireEvent.click(sidebar().getByRole("button", { name: "Timer" }));
    expect(screen.getByRole("dialog", { name: "Timer window" })).toBeTruthy();
    expect(unlockWindow()).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Close timer" }));
    act(() => vi.advanceTimersByTime(60_000));
    fireEvent.click(sidebar().getByRole("button", { name: "Timer" }));
    expect(screen.queryByRole("dialog", { name: "Timer window" })).toBeNull();
    expect(unlockWindow()).toBeTruthy();
  });

  it("a restricted settings hub offers only the parental section, where a parent can lift the restriction", async () => {
    await startShell(["settings"]);
    fireEvent.click(sidebar().getByRole("button", { name: "Settings" }));
    const sections = within(screen.getByRole("navigation", { name: "Settings sections" }));
    expect(screen.getByRole("switch", { name: "Enable Parental Controls" })).toBeTruthy();
    expect((sections.getByRole("button", { name: "Privacy" }) as HTMLButtonElement).disabled).toBe(true);
    expect((sections.getByRole("button", { name: "Parental Controls" }) as HTMLButtonElement).disabled).toBe(false);

    fireEvent.click(screen.getByRole("button", { name: "Unlock to Edit" }));
    await enterParentalPassword("parent-pw");
    await settle(() => expect(lastToast()?.message).toBe("Settings unlocked for 2 minutes."));
    const grid = within(screen.getByText("Restricted Apps").closest("div")!);
    fireEvent.click(grid.getByRole("button", { name: "Settings" }));
    expect(rootRecord("parentalControls").get().restrictedApps).toEqual([]);
    // The hub leaves its restricted mode at once: every section can be chosen again.
    expect(screen.getByRole("navigation", { name: "Settings sections" }).querySelector("button:disabled")).toBeNull();
  });
});
