import { readFileSync } from "node:fs";
import { afterEach, describe, expect, it } from "vitest";
import { createPasswordDigest, DIGEST_ITERATIONS } from "../../core/lock/passwordHashing";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, byPlaceholder } from "./xpath";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const { passwordPepper } = JSON.parse(readFileSync(new URL("../../build.config.json", import.meta.url), "utf8"));

async function typePassword(password: string) {
  const { screen, session } = app!;
  await session.sendKeys(await screen.findOne(byPlaceholder("Password")), password);
  await session.click(await screen.findOne(button("Unlock")));
}

// The web view's own WebCrypto checks the digest, so this proves it is available to the app's
// pages, at the real iteration count.
describe("application lock in the real window", () => {
  it("a stored password locks the next start; a wrong one is counted, the right one lets in", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const hash = await createPasswordDigest("osprey-7", passwordPepper, DIGEST_ITERATIONS);
    expect((await app.bridge("store.set", { key: "passwordLock", value: encodeStoredText({ enabled: true, hash }) })).error).toBeUndefined();
    // Past the profile setup, so the unlocked start shows the main layout.
    const profileRecord = encodeStoredText({ name: "Ada", age: 36, hasCompletedOnboarding: true });
    expect((await app.bridge("store.set", { key: "profile", value: profileRecord })).error).toBeUndefined();
    await app.close();

    app = await FenrudaApp.launch(profile);
    const { screen } = app;
    await screen.findOne("//h1[normalize-space()='Application Locked']");
    await typePassword("osprey-8");
    await screen.waitForText("Incorrect password. 4 attempt(s) remaining.");
    await typePassword("osprey-7");
    await screen.waitForMainLayout();
    expect(await screen.readRecord("passwordLockout")).toEqual({ attempts: 0, lockoutUntil: null, level: 0 });
  });
});
