import { copyFileSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { button, literal } from "./xpath";

const profiles: TestProfile[] = [];
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  for (const profile of profiles.splice(0)) profile.remove();
});

const FRIENDS_VIEW = "//*[@data-view='friends']";
const CARD_FILE = "Zoë_friend_card.json";
const person = (name: string) => ({ name, age: 31, weight: 64, height: 170, goalWeight: 60, gender: "female", activityLevel: "1.55", hasCompletedOnboarding: true });
const goals = { calories: 1900, protein: 120, carbs: 220, fat: 60, sugar: 30, fiber: 25, sodium: 2300, water: 8 };
const today = { meals: [{ id: 1, name: "Pho", calories: 640, protein: 30, carbs: 80, fat: 15, mealType: "Lunch" }], water: 0, lastWaterLogTime: null };

// A profile of its own, whose file dialogs answer from its folder "chosen", with these
// records stored; the app is left on the Friends view.
async function openFriendsOf(rows: Record<string, unknown>): Promise<string> {
  const profile = new TestProfile();
  profiles.push(profile);
  const folder = join(profile.root, "chosen");
  mkdirSync(folder);
  app = await FenrudaApp.launch(profile, { args: [`--automation-files=${folder}`] });
  for (const [key, value] of Object.entries(rows)) {
    expect((await app.bridge("store.set", { key, value: encodeStoredText(value) })).error).toBeUndefined();
  }
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  await app.screen.goTo("Friends");
  await app.screen.find(FRIENDS_VIEW);
  return folder;
}

it("a card exported through the save dialog is imported by a friend and shown as a tile; its owner cannot import it", async () => {
  const folderA = await openFriendsOf({ profile: person("Zoë"), goals, [`logData/${todayKey()}`]: today });
  await app!.screen.click(button("Export My Card", FRIENDS_VIEW));
  await app!.screen.waitForToast("Friend Card exported!");
  expect(readdirSync(folderA)).toEqual([CARD_FILE]);
  const card = JSON.parse(readFileSync(join(folderA, CARD_FILE), "utf8"));
  expect(card).toMatchObject({
    friendId: expect.stringMatching(/^[0-9a-f]{8}$/),
    profile: { name: "Zoë", goalWeight: 60, weight: 64 },
    goals: { calories: 1900 },
    todayLog: { date: todayKey(), caloriesConsumed: 640 },
  });

  // The open dialog hands back the card just saved: one's own.
  await app!.screen.click(button("Import", FRIENDS_VIEW));
  await app!.screen.waitForToast("You can't add yourself as a friend.");
  expect(await app!.screen.readRecord("friends")).toEqual([]);
  await app!.close();
  app = null;

  // Sent by any means: the file lands in the friend's folder.
  const folderB = await openFriendsOf({ profile: person("Bo") });
  copyFileSync(join(folderA, CARD_FILE), join(folderB, CARD_FILE));
  await app!.screen.click(button("Import", FRIENDS_VIEW));
  await app!.screen.waitForToast("Zoë added as a friend!");
  const tile = `${FRIENDS_VIEW}//ul[@aria-label='Friends']/li[.//button[@aria-label=${literal("Open Zoë's profile")}]]`;
  await app!.screen.find(`${tile}[contains(., 'Calories Today')][contains(., '640 / 1900 kcal')]`);
  expect(await app!.screen.readRecord("friends")).toEqual([expect.objectContaining({ friendId: card.friendId })]);
});
