// @vitest-environment jsdom
import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installMemoryStore, stored } from "../../core/shell/testSupport";
import { bindRootRecords, rootRecord } from "../../core/store/rootRecords";
import { PrivacySection } from "./PrivacySection";
import { endTest, lastToast } from "./testSupport";

async function openSection(records: Record<string, unknown> = {}) {
  await installMemoryStore(Object.fromEntries(Object.entries(records).map(([key, value]) => [key, stored(value)])));
  bindRootRecords();
  render(<PrivacySection />);
}

const toggle = (name: string) => screen.getByRole("switch", { name }) as HTMLButtonElement;

describe("PrivacySection", () => {
  afterEach(endTest);

  it("location services count as on when never set, and each flip is saved", async () => {
    await openSection({ appPreferences: { unitSystem: "metric", startPage: "dashboard" } });
    expect(toggle("Enable Location Services").getAttribute("aria-checked")).toBe("true");
    fireEvent.click(toggle("Enable Location Services"));
    expect(rootRecord("appPreferences").get()).toEqual({ unitSystem: "metric", startPage: "dashboard", isLocationEnabled: false });
    expect(lastToast()).toEqual({ message: "Privacy settings saved!", type: "success" });
    fireEvent.click(toggle("Enable Location Services"));
    expect(rootRecord("appPreferences").get().isLocationEnabled).toBe(true);
  });

  it("the password lock cannot be switched on before a password is set", async () => {
    await openSection({ passwordLock: { enabled: false, hash: null } });
    expect(toggle("Password Lock").disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Set Password" }));
    expect(screen.getByRole("dialog", { name: "Set Application Password" })).toBeTruthy();
  });

  it.each([
    [false, true, "Password lock enabled."],
    [true, false, "Password lock disabled."],
  ])("with a password set, the lock flips from %s to %s", async (from, to, message) => {
    await openSection({ passwordLock: { enabled: from, hash: "pbkdf2-sha256$1$AA==$AA==" } });
    expect(screen.getByRole("button", { name: "Change Password" })).toBeTruthy();
    fireEvent.click(toggle("Password Lock"));
    expect(rootRecord("passwordLock").get()).toEqual({ enabled: to, hash: "pbkdf2-sha256$1$AA==$AA==" });
    expect(lastToast()).toEqual({ message, type: "success" });
  });
});
