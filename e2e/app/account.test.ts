import { afterEach, describe, expect, it } from "vitest";
import { rootRecordKeys } from "../../core/store/recordKeys";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const encode = (value: unknown) => Buffer.from(JSON.stringify(value)).toString("base64");

async function storedEntries(): Promise<Record<string, string>> {
  const loaded = await app!.bridge<{ entries: Record<string, string> }>("store.load", {});
  if (!loaded.ok) throw new Error(`store.load failed: ${JSON.stringify(loaded.error)}`);
  return loaded.ok.entries;
}

// The one element showing exactly this text, found the way a user finds it: by what it says.
async function findOne(xpath: string): Promise<string> {
  const session = app!.session;
  const deadline = Date.now() + 10_000;
  for (;;) {
    const found = await session.findByXPath(xpath);
    if (found.length === 1) return found[0];
    if (Date.now() > deadline) throw new Error(`Expected one element for ${xpath}, found ${found.length}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A property of the single element at the XPath, read in the page.
function property(xpath: string, name: string): Promise<unknown> {
  return app!.session.execute(
    `return document.evaluate(arguments[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue[arguments[1]]`,
    xpath,
    name,
  );
}

const button = (text: string, within = "") => `${within}//button[normalize-space()='${text}']`;

describe("deleting the account", () => {
  it("empties the store and starts again in the profile setup, with the password lock off", async () => {
    profile = new TestProfile();
    app = await FenrudaApp.launch(profile);
    const { session } = app;
    await session.waitFor(`return !document.body.innerText.includes("Loading Fenruda...")`, "the main layout");
    // A fresh store opens the profile setup over the whole window; leave it for later.
    await session.click(await findOne(`//button[normalize-space()="I'll do this later"]`));

    // Written behind the running app, as an earlier start with a password would have left them.
    expect((await app.bridge("store.set", { key: "passwordLock", value: encode({ enabled: true, hash: "kept-digest" }) })).error).toBeUndefined();
    expect((await app.bridge("store.set", { key: "leftoverKey", value: "x" })).error).toBeUndefined();

    await session.click(await findOne(button("Settings", "//nav[@aria-label='Main']")));
    await session.waitFor(`return document.body.innerText.includes("Account Information")`, "the account section");
    const userId = await session.execute<string>(`return document.querySelector('[data-testid="user-id"]').textContent`);
    expect(userId).toMatch(/^[0-9a-f]{8}$/);
    expect((await storedEntries()).ytepccn_nzjt_id).toBe(userId);
    await session.click(await findOne("//button[@aria-label='Copy User ID']"));
    await findOne("//button[@aria-label='User ID copied']");

    await session.click(await findOne(button("Delete Account")));
    const dialog = "//div[@role='dialog'][.//h2[normalize-space()='Delete Account']]";
    const field = await findOne(`${dialog}//input`);
    await session.sendKeys(field, "delete");
    expect(await property(button("Delete", dialog), "disabled")).toBe(true);
    await session.click(await findOne(button("Cancel", dialog)));
    await session.click(await findOne(button("Delete Account")));
    const freshField = await findOne(`${dialog}//input`);
    expect(await property(`${dialog}//input`, "value")).toBe("");
    await session.sendKeys(freshField, "DELETE");
    await session.click(await findOne(button("Delete", dialog)));

    await session.waitFor(`return document.querySelector('[data-view="detailed_profile_setup"]') !== null`, "the first-run view", 20_000);
    const entries = await storedEntries();
    expect(Object.keys(entries).sort()).toEqual([...rootRecordKeys].sort());
    expect(JSON.parse(atob(entries.passwordLock))).toEqual({ enabled: false, hash: null });
    expect(await session.execute(`return document.body.innerText.includes("Account Information")`)).toBe(false);
  });
});
