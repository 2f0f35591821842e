import { mkdirSync, readdirSync, readFileSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const MIB = 1024 * 1024;
const OPEN_JSON = { extensions: [".json"], maxBytes: 2 * MIB };

// The app with its dialogs answered from a folder of the profile: saves land there,
// an open takes the newest .json file there.
async function launchWithFolder(): Promise<string> {
  profile = new TestProfile();
  const folder = join(profile.root, "chosen");
  mkdirSync(folder);
  app = await FenrudaApp.launch(profile, { args: [`--automation-files=${folder}`] });
  return folder;
}

// Written `secondsAgo` in the past, so the newest file is the one the test means.
function writeAged(path: string, bytes: string | Buffer, secondsAgo: number): void {
  writeFileSync(path, bytes);
  const when = new Date(Date.now() - secondsAgo * 1000);
  utimesSync(path, when, when);
}

it("a card saved through the save dialog opens again unchanged, non-Latin text included", async () => {
  const folder = await launchWithFolder();
  expect(await app!.bridge("file.open", OPEN_JSON)).toEqual({ id: 4242, ok: null });

  const text = JSON.stringify({ friendId: "0a1b2c3d", profile: { name: "Zoë 李 Ωμέγα 🍎" }, goals: { calories: 2000 } }, null, 2);
  const saved = await app!.bridge("file.save", { suggestedName: "Zoë_friend_card.json", mimeType: "text/json", text });
  expect(saved).toEqual({ id: 4242, ok: { saved: true } });
  expect(readdirSync(folder)).toEqual(["Zoë_friend_card.json"]);
  expect(readFileSync(join(folder, "Zoë_friend_card.json"), "utf8")).toBe(text);

  const opened = await app!.bridge("file.open", OPEN_JSON);
  expect(opened).toEqual({ id: 4242, ok: { name: "Zoë_friend_card.json", text } });
});

it("refuses a file over the page's limit and one that is not UTF-8, saying why, and keeps working", async () => {
  const folder = await launchWithFolder();
  writeAged(join(folder, "large.json"), `"${"a".repeat(2 * MIB - 1)}"`, 30);
  expect(await app!.bridge("file.open", OPEN_JSON)).toEqual({
    id: 4242,
    error: { type: "refused", message: "The file is larger than 2 MB." },
  });

  writeAged(join(folder, "latin1.json"), Buffer.from('{"name": "caf\xe9"}', "latin1"), 20);
  expect(await app!.bridge("file.open", OPEN_JSON)).toEqual({
    id: 4242,
    error: { type: "refused", message: "The file is not UTF-8 text." },
  });

  // The refusals left the bridge answering as before.
  writeAged(join(folder, "ok.json"), "{}", 10);
  expect(await app!.bridge("file.open", OPEN_JSON)).toEqual({ id: 4242, ok: { name: "ok.json", text: "{}" } });
  expect((await app!.bridge("store.set", { key: "goals", value: "e30=" })).error).toBeUndefined();
});
