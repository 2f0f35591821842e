import { readFileSync } from "node:fs";
import { afterEach, describe, expect, it } from "vitest";
import { createPasswordDigest } from "../../core/lock/passwordHashing";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const { passwordPepper } = JSON.parse(readFileSync(new URL("../../build.config.json", import.meta.url), "utf8"));
const encode = (value: unknown) => Buffer.from(JSON.stringify(value)).toString("base64");

async function findOne(xpath: string): Promise<string> {
  const deadline = Date.now() + 10_000;
  for (;;) {
    const found = await app!.session.findByXPath(xpath);
    if (found.length === 1) return found[0];
    if (Date.now() > deadline) throw new Error(`Expected one element for ${xpath}, found ${found.length}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function typePassword(password: string) {
  const field = await findOne("//input[@placeholder='Password']");
  await app!.session.sendKeys(field, password);
  await app!.session.click(await findOne("//button[normalize-space()='Unlock']"));
}

// The web view's own WebCrypto checks the digest, so this proves it is available to the app's pages.
describe("application lock in the real window", () => {
  it("a stored password locks the next start; a wrong one is counted, the right one lets in", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const hash = await createPasswordDigest("osprey-7", passwordPepper);
    expect((await app.bridge("store.set", { key: "passwordLock", value: encode({ enabled: true, hash }) })).error).toBeUndefined();
    // Past the profile setup, so the unlocked start shows the main layout.
    expect((await app.bridge("store.set", { key: "profile", value: encode({ name: "Ada", age: 36, hasCompletedOnboarding: true }) })).error).toBeUndefined();
    await app.close();

    app = await FenrudaApp.launch(profile);
    const { session } = app;
    await findOne("//h1[normalize-space()='Application Locked']");
    await typePassword("osprey-8");
    await session.waitFor(
      `return document.body.innerText.includes("Incorrect password. 4 attempt(s) remaining.")`,
      "the wrong-password toast",
    );
    await typePassword("osprey-7");
    await session.waitFor(`return document.querySelector("nav[aria-label='Main']") !== null`, "the main layout", 15_000);
    const loaded = await app.bridge<{ entries: Record<string, string> }>("store.load", {});
    expect(JSON.parse(atob(loaded.ok!.entries.passwordLockout))).toEqual({ attempts: 0, lockoutUntil: null, level: 0 });
  });
});
