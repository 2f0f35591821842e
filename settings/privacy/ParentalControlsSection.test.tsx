// @vitest-environment jsdom
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { passwordDigest } from "../../core/lock/passwordDigest";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { appCatalogue } from "../../ui/app/appCatalogue";
import { AppCatalogueWrapper } from "../../ui/app/testSupport";
import { ParentalControlsSection } from "./ParentalControlsSection";
import { endTest, lastToast, settle } from "./testSupport";
import type { ParentalControls } from "../../core/records/lock";

let digest: string;
beforeAll(async () => {
  digest = await passwordDigest("parent-pw");
});

async function openSection(controls: Partial<ParentalControls>) {
  await installMemoryStore({ parentalControls: stored({ enabled: false, passwordHash: null, restrictedApps: [], ...controls }) });
  bindRootRecords();
  return render(<ParentalControlsSection />, { wrapper: AppCatalogueWrapper });
}

const controls = () => rootRecord("parentalControls").get();
const enableSwitch = () => screen.getByRole("switch", { name: "Enable Parental Controls" });
const appButton = (label: string) =>
  within(screen.getByText("Restricted Apps").closest("div")!).getByRole("button", { name: label });

async function unlockWith(password: string) {
  const window = screen.getByRole("dialog", { name: "Unlock Parental Settings" });
  fireEvent.change(within(window).getByPlaceholderText("Parental Password"), { target: { value: password } });
  fireEvent.click(within(window).getByRole("button", { name: "Unlock" }));
}

describe("ParentalControlsSection", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(endTest);

  it("refuses to enable without a parental password and opens the password window", async () => {
    await openSection({});
    fireEvent.click(enableSwitch());
    expect(lastToast()).toEqual({ message: "Please set a password before enabling Parental Controls.", type: "error" });
    expect(controls().enabled).toBe(false);
    expect(screen.getByRole("dialog", { name: "Set Parental Control Password" })).toBeTruthy();
  });

  it("enables with a password set; the settings below are inert while disabled", async () => {
    await openSection({ passwordHash: digest });
    expect(screen.getByTestId("parental-settings").hasAttribute("inert")).toBe(true);
    fireEvent.click(enableSwitch());
    expect(controls().enabled).toBe(true);
    expect(lastToast()).toEqual({ message: "Parental Controls enabled.", type: "success" });
    expect(screen.getByTestId("parental-settings").hasAttribute("inert")).toBe(false);
  });

  it("lists all 21 destinations and marks the restricted ones", async () => {
    await openSection({ enabled: false, passwordHash: digest, restrictedApps: ["timer", "log"] });
    const grid = screen.getByText("Restricted Apps").closest("div")!;
    const buttons = within(grid).getAllByRole("button");
    expect(buttons.map((b) => b.textContent)).toEqual(appCatalogue.navigationItems.map((item) => item.label));
    expect(buttons.filter((b) => b.getAttribute("aria-pressed") === "true").map((b) => b.textContent)).toEqual(["Log Food", "Timer"]);
  });

  describe("while enabled and locked", () => {
    it.each([
      ["the switch", () => fireEvent.click(enableSwitch())],
      ["a restricted-apps entry", () => fireEvent.click(appButton("Recipes"))],
      ["the password button", () => fireEvent.click(screen.getByRole("button", { name: "Change Password" }))],
      ["Unlock to Edit", () => fireEvent.click(screen.getByRole("button", { name: "Unlock to Edit" }))],
    ])("%s asks for the parental password and changes nothing", async (_case, press) => {
      await openSection({ enabled: true, passwordHash: digest, restrictedApps: ["log"] });
      expect(screen.getByText("Settings Locked")).toBeTruthy();
      press();
      expect(screen.getByRole("dialog", { name: "Unlock Parental Settings" })).toBeTruthy();
      expect(controls()).toEqual({ enabled: true, passwordHash: digest, restrictedApps: ["log"] });
    });

    it("a wrong password says so and keeps the window open; an empty one does nothing", async () => {
      await openSection({ enabled: true, passwordHash: digest });
      fireEvent.click(screen.getByRole("button", { name: "Unlock to Edit" }));
      await unlockWith("");
      expect(lastToast()).toBeNull();
      await unlockWith("guess");
      await settle(() => expect(lastToast()).toEqual({ message: "Incorrect password.", type: "error" }));
      const window = screen.getByRole("dialog", { name: "Unlock Parental Settings" });
      expect((within(window).getByPlaceholderText("Parental Password") as HTMLInputElement).value).toBe("");
      expect(window.querySelector("form")!.classList.contains("animate-shake")).toBe(true);
      expect(screen.getByText("Settings Locked")).toBeTruthy();
    });
  });

  it("unlocks for 2 minutes: entries toggle, then it re-locks", async () => {
    await openSection({ enabled: true, passwordHash: digest, restrictedApps: ["log"] });
    fireEvent.click(screen.getByRole("button", { name: "Unlock to Edit" }));
    await unlockWith("parent-pw");
    await settle(() => expect(lastToast()).toEqual({ message: "Settings unlocked for 2 minutes.", type: "success" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.queryByText("Settings Locked")).toBeNull();

    fireEvent.click(appButton("Timer"));
    fireEvent.click(appButton("Settings"));
    fireEvent.click(appButton("Log Food"));
    expect(controls().restrictedApps).toEqual(["timer", "settings"]);

    // Waiting for the password check moved the fake clock a little, hence the margin.
    act(() => vi.advanceTimersByTime(119_000));
    expect(screen.queryByText("Settings Locked")).toBeNull();
    act(() => vi.advanceTimersByTime(1_000));
    expect(screen.getByText("Settings Locked")).toBeTruthy();
    expect(lastToast()).toEqual({ message: "Parental settings have been re-locked.", type: "info" });
    fireEvent.click(appButton("Timer"));
    expect(controls().restrictedApps).toEqual(["timer", "settings"]);
  });

  it("disables after unlocking", async () => {
    await openSection({ enabled: true, passwordHash: digest });
    fireEvent.click(enableSwitch());
    await unlockWith("parent-pw");
    await settle(() => expect(lastToast()?.message).toBe("Settings unlocked for 2 minutes."));
    fireEvent.click(enableSwitch());
    expect(controls().enabled).toBe(false);
    expect(lastToast()).toEqual({ message: "Parental Controls disabled.", type: "success" });
  });

  it("leaving the section forgets the unlock and its timer", async () => {
    const { unmount } = await openSection({ enabled: true, passwordHash: digest });
    fireEvent.click(screen.getByRole("button", { name: "Unlock to Edit" }));
    await unlockWith("parent-pw");
    await settle(() => expect(lastToast()?.message).toBe("Settings unlocked for 2 minutes."));
    unmount();
    act(() => vi.advanceTimersByTime(120_000));
    expect(lastToast()?.message).not.toBe("Parental settings have been re-locked.");
    render(<ParentalControlsSection />, { wrapper: AppCatalogueWrapper });
    expect(screen.getByText("Settings Locked")).toBeTruthy();
  });
});
