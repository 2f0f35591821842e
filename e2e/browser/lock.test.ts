import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { createPasswordDigest } from "../../core/lock/passwordHashing";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();
const { passwordPepper } = JSON.parse(readFileSync(new URL("../../build.config.json", import.meta.url), "utf8"));
// Seeded digests need no real cost: the app checks with the count a digest carries. The
// Privacy test below has the app make a digest at its real count.
const seededDigest = (password: string) => createPasswordDigest(password, passwordPepper, 1);

const toast = () => app.page.getByRole("status");

async function typePassword(password: string) {
  const field = app.page.getByPlaceholder("Password", { exact: true });
  await field.fill(password);
  await app.page.getByRole("button", { name: "Unlock", exact: true }).click();
}

describe("application lock", () => {
  it("asks for the password at start, counts a wrong one and lets the right one in", async () => {
    const hash = await seededDigest("blue-heron");
    app = await pages.open({
      seed: { profile: ONBOARDED_PROFILE, passwordLock: { enabled: true, hash } },
    });
    await app.page.getByRole("heading", { name: "Application Locked" }).waitFor();
    expect(await app.page.getByText("Please enter your password to continue.").isVisible()).toBe(true);
    expect(await app.sidebar().count()).toBe(0);

    await typePassword("grey-heron");
    await toast().getByText("Incorrect password. 4 attempt(s) remaining.").waitFor();
    expect(await app.page.getByPlaceholder("Password", { exact: true }).inputValue()).toBe("");
    expect(await app.readRecord("passwordLockout")).toEqual({ attempts: 1, lockoutUntil: null, level: 0 });

    await typePassword("blue-heron");
    await app.waitPastSplash();
    await app.sidebar().waitFor();
    expect(await app.readRecord("passwordLockout")).toEqual({ attempts: 0, lockoutUntil: null, level: 0 });
  });

  it("a lock-out stored before the start shows its countdown", async () => {
    const hash = await seededDigest("blue-heron");
    app = await pages.open({
      seed: {
        profile: ONBOARDED_PROFILE,
        passwordLock: { enabled: true, hash },
        passwordLockout: { attempts: 0, lockoutUntil: Date.now() + 5 * 60_000, level: 2 },
      },
    });
    await app.page.getByText("Too many incorrect password attempts. Please try again in:").waitFor();
    const countdown = app.page.getByTestId("lockout-countdown");
    expect(await countdown.textContent()).toMatch(/^0[45]:\d\d$/);
    expect(await app.page.getByPlaceholder("Password", { exact: true }).count()).toBe(0);
  });

  it("a password set in the Privacy settings locks the next start", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.openSettings("Privacy");
    const lockSwitch = app.page.getByRole("switch", { name: "Password Lock" });
    expect(await lockSwitch.isDisabled()).toBe(true);

    await app.page.getByRole("button", { name: "Set Password" }).click();
    const window = app.page.getByRole("dialog", { name: "Set Application Password" });
    await window.getByLabel("New Password (min 4 chars)").fill("kestrel");
    await window.getByLabel("Confirm New Password").fill("kestrel");
    await window.getByRole("button", { name: "Save Password" }).click();
    await toast().getByText("Password updated successfully!").waitFor();
    await lockSwitch.click();
    await toast().getByText("Password lock enabled.").waitFor();
    const stored = (await app.readRecord("passwordLock")) as { enabled: boolean; hash: string };
    expect(stored.enabled).toBe(true);
    expect(stored.hash).toMatch(/^pbkdf2-sha256\$600000\$/);
    expect(stored.hash).not.toContain("kestrel");

    await app.page.reload();
    await app.page.getByRole("heading", { name: "Application Locked" }).waitFor();
    await typePassword("kestrel");
    await app.waitPastSplash();
    await app.sidebar().waitFor();
  });
});

describe("parental controls", () => {
  it("a restricted view opens for 5 minutes after the parental password", async () => {
    const passwordHash = await seededDigest("parent-pw");
    app = await pages.open({
      seed: { profile: ONBOARDED_PROFILE, parentalControls: { enabled: true, passwordHash, restrictedApps: ["recipes"] } },
    });
    await app.waitPastSplash();
    await app.goTo("Recipes");
    await app.page.getByRole("heading", { name: "App Restricted" }).waitFor();
    await app.page.getByRole("button", { name: "Unlock Temporarily" }).click();
    const window = app.page.getByRole("dialog", { name: "Unlock Parental Settings" });
    await window.getByPlaceholder("Parental Password").fill("parent-pw");
    await window.getByRole("button", { name: "Unlock" }).click();
    await toast().getByText("'Recipes' unlocked for 5 minutes.").waitFor();
    await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("recipes");
  });
});
