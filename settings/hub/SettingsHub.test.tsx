// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { sectionProps, setUpRecords, setWindowWidth } from "../../core/settingsHub/testSupport";
import { stored } from "../../core/shell/testSupport";
import { rootRecord } from "../../core/store/rootRecords";
import { AppCatalogueWrapper } from "../../ui/app/testSupport";
import { SettingsHub } from "./SettingsHub";

const LABELS = [
  "Account", "Personal Info", "Goals", "Budget", "Achievements", "Notifications", "AI Settings",
  "AI Learning (Experimental)", "Appearance", "Privacy", "Parental Controls", "Data Management", "About",
];

const sectionList = () => within(screen.getByRole("navigation", { name: "Settings sections" }));
const sectionButton = (label: string) => sectionList().getByRole("button", { name: label });

describe("SettingsHub", () => {
  beforeEach(async () => {
    await setUpRecords({ profile: stored({ name: "Ann", age: 34, hasCompletedOnboarding: true }) });
  });
  afterEach(() => {
    cleanup();
    setWindowWidth(1024);
  });

  describe("on a wide window", () => {
    beforeEach(() => setWindowWidth(1200));

    it("lists the thirteen sections in order and starts on the account", () => {
      render(<SettingsHub {...sectionProps()} />, { wrapper: AppCatalogueWrapper });
      expect(sectionList().getAllByRole("button").map((b) => b.textContent)).toEqual(LABELS);
      expect(sectionButton("Account").getAttribute("aria-current")).toBe("page");
      expect(screen.getByRole("heading", { name: "Account Information" })).toBeTruthy();
    });

    it("shows the chosen section and highlights it", () => {
      render(<SettingsHub {...sectionProps()} />, { wrapper: AppCatalogueWrapper });
      fireEvent.click(sectionButton("About"));
      expect(screen.getByRole("heading", { name: "About Fenruda" })).toBeTruthy();
      expect(screen.queryByRole("heading", { name: "Account Information" })).toBeNull();
      expect(sectionButton("About").getAttribute("aria-current")).toBe("page");
      expect(sectionButton("Account").getAttribute("aria-current")).toBeNull();
    });
  });

  describe("on a narrow window", () => {
    beforeEach(() => setWindowWidth(500));

    it("starts on the list, slides to a section and back", () => {
      render(<SettingsHub {...sectionProps()} />, { wrapper: AppCatalogueWrapper });
      expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
      expect(screen.queryByRole("heading", { name: "Account Information" })).toBeNull();
      fireEvent.click(sectionButton("Account"));
      expect(screen.getByRole("heading", { level: 2, name: "Account" })).toBeTruthy();
      expect(screen.getByRole("heading", { name: "Account Information" })).toBeTruthy();
      fireEvent.click(screen.getByRole("button", { name: "Back" }));
      expect(screen.queryByRole("heading", { name: "Account Information" })).toBeNull();
      expect(sectionButton("Account").getAttribute("aria-current")).toBeNull();
    });

    it("follows the window when it widens", () => {
      render(<SettingsHub {...sectionProps()} />, { wrapper: AppCatalogueWrapper });
      act(() => setWindowWidth(900));
      expect(screen.getByRole("heading", { name: "Account Information" })).toBeTruthy();
    });
  });

  it.each([
    ["wide", 1200],
    ["narrow", 500],
  ])("on a %s window opens at the section it was asked for", (_width, px) => {
    setWindowWidth(px);
    render(<SettingsHub {...sectionProps()} startSection="about" />, { wrapper: AppCatalogueWrapper });
    expect(screen.getByRole("heading", { name: "About Fenruda" })).toBeTruthy();
    expect(screen.queryByRole("heading", { name: "Account Information" })).toBeNull();
    expect(sectionButton("About").getAttribute("aria-current")).toBe("page");
  });

  describe.each([
    ["wide", 1200],
    ["narrow", 500],
  ])("restricted, on a %s window", (_layout, width) => {
    beforeEach(() => setWindowWidth(width));

    it("shows the parental section and nothing else can be chosen", () => {
      render(<SettingsHub {...sectionProps({ isRestricted: true })} />, { wrapper: AppCatalogueWrapper });
      expect(screen.getByRole("heading", { name: "Enable Parental Controls" })).toBeTruthy();
      const enabled = sectionList()
        .getAllByRole("button", { hidden: true })
        .filter((b) => !(b as HTMLButtonElement).disabled)
        .map((b) => b.textContent);
      expect(enabled).toEqual(["Parental Controls"]);
      fireEvent.click(screen.getAllByRole("button", { name: "Account", hidden: true })[0]);
      expect(screen.queryByRole("heading", { name: "Account Information" })).toBeNull();
      expect(screen.getByRole("heading", { name: "Enable Parental Controls" })).toBeTruthy();
    });
  });

  it("restricted on a narrow window opens the parental pane at once, with the back button disabled", () => {
    setWindowWidth(500);
    render(<SettingsHub {...sectionProps({ isRestricted: true })} />, { wrapper: AppCatalogueWrapper });
    expect(screen.getByRole("heading", { level: 2, name: "Parental Controls" })).toBeTruthy();
    expect((screen.getByRole("button", { name: "Back" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("drops an unsaved appearance draft when another section is chosen", () => {
    setWindowWidth(1200);
    const toast = sectionProps();
    render(<SettingsHub {...toast} />, { wrapper: AppCatalogueWrapper });
    fireEvent.click(sectionButton("Appearance"));
    fireEvent.change(screen.getByRole("slider", { name: "Brightness" }), { target: { value: "0.4" } });
    expect(screen.getByText("40%")).toBeTruthy();
    fireEvent.click(sectionButton("About"));
    fireEvent.click(sectionButton("Appearance"));
    expect((screen.getByRole("slider", { name: "Brightness" }) as HTMLInputElement).value).toBe("0.25");
    expect(screen.getByText("25%")).toBeTruthy();
    expect(rootRecord("appPreferences").get().bubbleBrightness).toBe(0.25);
  });
});
