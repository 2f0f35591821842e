import { afterEach, describe, expect, it } from "vitest";
import { encodeStoredText, recordsKeptWhole } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestKeyring } from "./keyring";
import { TestProfile } from "./profile";
import { PrivateSessionBus } from "./sessionBus";
import { button, dialog } from "./xpath";
import { recordKeys } from "../../core/records/schema";

// The host's Secret Service schema and attribute for the provider keys.
const keyAttributes = (provider: string) => ({ "xdg:schema": "io.fenruda.Fenruda.ApiKey", provider });

let profile: TestProfile;
let bus: PrivateSessionBus | null = null;
let keyring: TestKeyring | null = null;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  await keyring?.stop();
  keyring = null;
  bus?.stop();
  bus = null;
  profile?.remove();
});

describe("deleting the account", () => {
  it("empties the store and the keyring's AI keys and starts again in the profile setup, with the password lock off", async () => {
    bus = PrivateSessionBus.start();
    profile = new TestProfile({ DBUS_SESSION_BUS_ADDRESS: bus.address });
    keyring = await TestKeyring.start(profile);
    app = await FenrudaApp.launch(profile);
    const { session, screen } = app;
    await session.waitFor(`return !document.body.innerText.includes("Loading Fenruda...")`, "the main layout");
    // A fresh store opens the profile setup over the whole window; leave it for later.
    await session.click(await screen.findOne(button("I'll do this later")));

    // Written behind the running app, as an earlier start with a password would have left them.
    const passwordLock = encodeStoredText({ enabled: true, hash: "kept-digest" });
    expect((await app.bridge("store.set", { key: "passwordLock", value: passwordLock })).error).toBeUndefined();
    expect((await app.bridge("store.set", { key: "leftoverKey", value: "x" })).error).toBeUndefined();
    expect((await app.bridge("secret.set", { provider: "gemini", value: "AIza-e2e-key" })).error).toBeUndefined();
    expect(keyring.lookup(keyAttributes("gemini"))).toBe("AIza-e2e-key");

    await screen.openSettings("Account");
    await screen.waitForText("Account Information");
    const userId = await session.execute<string>(`return document.querySelector('[data-testid="user-id"]').textContent`);
    expect(userId).toMatch(/^[0-9a-f]{8}$/);
    expect((await screen.storedRows()).ytepccn_nzjt_id).toBe(userId);
    await session.click(await screen.findOne("//button[@aria-label='Copy User ID']"));
    await screen.findOne("//button[@aria-label='User ID copied']");

    await screen.openSettings("Data Management");
    await session.click(await screen.findOne(button("Delete Account")));
    const deleteDialog = dialog("Delete Account");
    const field = await screen.findOne(`${deleteDialog}//input`);
    await session.sendKeys(field, "delete");
    expect(await app!.screen.property(button("Delete", deleteDialog), "disabled")).toBe(true);
    await session.click(await screen.findOne(button("Cancel", deleteDialog)));
    await session.click(await screen.findOne(button("Delete Account")));
    const freshField = await screen.findOne(`${deleteDialog}//input`);
    expect(await app!.screen.property(`${deleteDialog}//input`, "value")).toBe("");
    await session.sendKeys(freshField, "DELETE");
    await session.click(await screen.findOne(button("Delete", deleteDialog)));

    await session.waitFor(`return document.querySelector('[data-view="detailed_profile_setup"]') !== null`, "the first-run view", 20_000);
    const keys = Object.keys(await screen.storedRows());
    expect(recordsKeptWhole(keys)).toEqual(recordsKeptWhole(recordKeys));
    expect(keys.filter((key) => key.includes("/"))).toEqual([]);
    expect(await screen.readRecord("passwordLock")).toEqual({ enabled: false, hash: null });
    expect(await session.execute(`return document.body.innerText.includes("Account Information")`)).toBe(false);
    expect(keyring.lookup(keyAttributes("gemini"))).toBeNull();
  });
});
