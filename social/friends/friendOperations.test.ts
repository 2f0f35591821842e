import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { USER_ID_KEY } from "../../core/identity/userId";
import { setPlatformForTests } from "../../core/platform";
import { BridgeError } from "../../core/platform/commands";
import { bytesToBase64, sha256Hex } from "../../core/platform/dataUrlParts";
import type { FriendCard } from "../../core/records/friends";
import { rootRecord } from "../../core/store/rootRecords";
import { bindStoredRecords, stored, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { FRIEND_CARD_MAX_BYTES } from "./friendCard";
import { exportFriendCard, importFriendCard, removeFriend } from "./friendOperations";

const OWN_ID = "9f3a12bc";

function pngBytes(seed: number): Uint8Array<ArrayBuffer> {
  const bytes = new Uint8Array(64);
  bytes.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  bytes[63] = seed;
  return bytes;
}
const pngUrl = (seed: number) => `data:image/png;base64,${bytesToBase64(pngBytes(seed))}`;
const refOf = async (seed: number) => `picture:${await sha256Hex(pngBytes(seed))}`;

const cardFile = (friendId: string, name: string, extra: { picture?: string | null; calories?: number } = {}) =>
  JSON.stringify({
    friendId,
    exportedAt: "2025-03-04T10:00:00.000Z",
    profile: { name, profilePicture: extra.picture ?? null, goalWeight: 70, weight: 80, height: 180, gender: "male" },
    goals: { calories: extra.calories ?? 2000 },
    todayLog: { date: "2025-03-04", caloriesConsumed: 1500 },
  });

const storedCard = (friendId: string, name: string, profilePicture: string | null = null): FriendCard => ({
  friendId,
  exportedAt: "2025-03-01T10:00:00.000Z",
  profile: { name, profilePicture },
  goals: { calories: 1800 },
});

async function setUp(records: Record<string, unknown> = {}, rows: Record<string, string> = { [USER_ID_KEY]: OWN_ID }) {
  const texts = Object.fromEntries(Object.entries(records).map(([key, value]) => [key, stored(value)]));
  return bindStoredRecords({ ...rows, ...texts });
}

const names = () => rootRecord("friends").get().map((card) => card.profile.name);

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("importing a card", () => {
  it("asks for a .json file of at most 4 MiB and appends a new friend", async () => {
    const fake = await setUp({ friends: [storedCard("11111111", "Ann")] });
    fake.state.fileToOpen = { name: "bo.json", text: cardFile("22222222", "Bo") };
    expect(await importFriendCard()).toEqual({ type: "success", message: "Bo added as a friend!" });
    expect(fake.state.openRequests).toEqual([{ extensions: [".json"], maxBytes: FRIEND_CARD_MAX_BYTES }]);
    expect(names()).toEqual(["Ann", "Bo"]);
    expect(rootRecord("friends").get()[1]).toStrictEqual({
      friendId: "22222222",
      exportedAt: "2025-03-04T10:00:00.000Z",
      profile: { name: "Bo", profilePicture: null, goalWeight: 70, weight: 80, height: 180, gender: "male" },
      goals: { calories: 2000 },
      todayLog: { date: "2025-03-04", caloriesConsumed: 1500 },
    });
  });

  it("puts a newer card of a friend in the old one's place, and lets the old picture go", async () => {
    const fake = await setUp({ friends: [storedCard("11111111", "Ann"), storedCard("22222222", "Bo", await refOf(1)), storedCard("33333333", "Cy", await refOf(3))] });
    for (const seed of [1, 3]) await fake.platform.pictures.put({ mime: "image/png", bytes: pngBytes(seed) });
    fake.state.fileToOpen = { name: "bo.json", text: cardFile("22222222", "Bob &amp; Co", { picture: pngUrl(2), calories: 2600 }) };
    expect(await importFriendCard()).toEqual({ type: "success", message: "Bob & Co's card updated!" });
    expect(names()).toEqual(["Ann", "Bob &amp; Co", "Cy"]);
    expect(rootRecord("friends").get()[1]).toMatchObject({ exportedAt: "2025-03-04T10:00:00.000Z", goals: { calories: 2600 }, profile: { profilePicture: await refOf(2) } });
    const hash = async (seed: number) => (await refOf(seed)).slice("picture:".length);
    await vi.waitFor(async () => expect([...fake.pictures.keys()].sort()).toEqual([await hash(2), await hash(3)].sort()));
  });

  it("stores the picture apart, as the bytes that were sent", async () => {
    const fake = await setUp();
    fake.state.fileToOpen = { name: "bo.json", text: cardFile("22222222", "Bo", { picture: pngUrl(7) }) };
    await importFriendCard();
    const ref = rootRecord("friends").get()[0].profile.profilePicture!;
    expect(ref).toBe(await refOf(7));
    expect(fake.pictures.get(ref.slice("picture:".length))).toBe(pngUrl(7));
  });

  it.each<[string, string | Error | null, string | null]>([
    ["nothing when no file is chosen", null, null],
    ["the parser's message for a file that is not JSON", "not json", "Import failed: Unexpected token 'o', \"not json\" is not valid JSON"],
    ["the format message for a card without goals", JSON.stringify({ friendId: "22222222", exportedAt: "2025-03-04T10:00:00Z", profile: { name: "Bo" } }), "Import failed: Invalid friend card format."],
    ["the refusal of one's own card", cardFile(OWN_ID, "Me"), "You can't add yourself as a friend."],
    ["the platform's message for a file over the limit", "x".repeat(FRIEND_CARD_MAX_BYTES + 1), "Import failed: The file is larger than 4 MB."],
    ["the platform's message for a file that is not text", new BridgeError("refused", "The file is not UTF-8 text."), "Import failed: The file is not UTF-8 text."],
  ])("tells %s and leaves the friends as they were", async (_case, file, message) => {
    const fake = await setUp({ friends: [storedCard("11111111", "Ann")] });
    fake.state.fileToOpen = typeof file === "string" ? { name: "card.json", text: file } : file;
    expect(await importFriendCard()).toEqual(message === null ? null : { type: "error", message });
    await settle();
    expect(writesOf(fake, "friends")).toBe(0);
    expect(names()).toEqual(["Ann"]);
  });

  it("tells of a picture that cannot be stored, and stores no card", async () => {
    const fake = await setUp();
    fake.state.failPicturesWith = new Error("disk is full");
    fake.state.fileToOpen = { name: "bo.json", text: cardFile("22222222", "Bo", { picture: pngUrl(1) }) };
    expect(await importFriendCard()).toEqual({ type: "error", message: "Import failed: Could not save the picture: the disk is full." });
    expect(rootRecord("friends").get()).toEqual([]);
  });

  it("creates this installation's id when there is none yet, and refuses a card carrying it", async () => {
    const fake = await setUp({}, {});
    fake.state.fileToOpen = { name: "bo.json", text: cardFile("22222222", "Bo") };
    await importFriendCard();
    await settle();
    const ownId = fake.entries.get(USER_ID_KEY)!;
    expect(ownId).toMatch(/^[0-9a-f]{8}$/);
    fake.state.fileToOpen = { name: "me.json", text: cardFile(ownId, "Me") };
    expect(await importFriendCard()).toEqual({ type: "error", message: "You can't add yourself as a friend." });
  });
});

describe("removing a friend", () => {
  it("removes that friend only, and their picture once nothing else shows it", async () => {
    // Seeds no other test stores through the app: a picture stored a moment ago is kept anyway.
    const fake = await setUp({ friends: [storedCard("11111111", "Ann", await refOf(21)), storedCard("22222222", "Bo", await refOf(22))] });
    for (const seed of [21, 22]) await fake.platform.pictures.put({ mime: "image/png", bytes: pngBytes(seed) });
    expect(removeFriend("11111111")).toEqual({ type: "success", message: "Friend removed." });
    expect(names()).toEqual(["Bo"]);
    const kept = (await refOf(22)).slice("picture:".length);
    await vi.waitFor(() => expect([...fake.pictures.keys()]).toEqual([kept]));
  });
});

describe("exporting this installation's card", () => {
  // 2025-03-04 09:30 local time.
  const NOW = new Date(2025, 2, 4, 9, 30);
  const meal = (calories: number) => ({ id: calories, name: "Meal", calories, protein: 1, carbs: 1, fat: 1, mealType: "Lunch" });
  const records = {
    profile: { name: "Ann &amp; Co", weight: "64", height: 170, goalWeight: 62, gender: "female", age: 36 },
    goals: { calories: 2100, protein: 100 },
    logData: {
      "2025-03-03": { meals: [meal(900)], water: 0, lastWaterLogTime: null },
      "2025-03-04": { meals: [meal(400), meal(350)], water: 0, lastWaterLogTime: null },
    },
  };

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(NOW);
  });

  it("offers the card with today's calories under the name's file name", async () => {
    const fake = await setUp(records);
    expect(await exportFriendCard()).toEqual({ type: "success", message: "Friend Card exported!" });
    expect(fake.state.savedFiles).toHaveLength(1);
    const [file] = fake.state.savedFiles;
    expect(file.suggestedName).toBe("Ann & Co_friend_card.json");
    expect(file.mimeType).toBe("text/json");
    expect(file.text).toContain('\n  "friendId": "9f3a12bc",\n');
    expect(JSON.parse(file.text)).toStrictEqual({
      friendId: OWN_ID,
      exportedAt: NOW.toISOString(),
      profile: { name: "Ann &amp; Co", profilePicture: null, goalWeight: 62, weight: 64, height: 170, gender: "female" },
      goals: { calories: 2100 },
      todayLog: { date: "2025-03-04", caloriesConsumed: 750 },
    });
  });

  it("carries the stored profile picture as a data URL", async () => {
    const fake = await setUp({ ...records, profile: { ...records.profile, profilePicture: await refOf(5) } });
    await fake.platform.pictures.put({ mime: "image/png", bytes: pngBytes(5) });
    await exportFriendCard();
    expect(JSON.parse(fake.state.savedFiles[0].text).profile.profilePicture).toBe(pngUrl(5));
  });

  it.each<[string, (fake: Awaited<ReturnType<typeof setUp>>) => void, { type: string; message: string } | null]>([
    ["says nothing when the save dialog is cancelled", (fake) => (fake.state.cancelSave = true), null],
    [
      "tells of a file that cannot be written",
      (fake) => (fake.platform.files.saveText = () => Promise.reject(new BridgeError("internal", "Access is denied."))),
      { type: "error", message: "Export failed: Access is denied." },
    ],
    [
      "tells of a profile picture that cannot be read, and offers no file",
      () => rootRecord("profile").set((profile) => ({ ...profile, profilePicture: `picture:${"0".repeat(64)}` })),
      { type: "error", message: "Export failed: the profile picture could not be read." },
    ],
  ])("%s", async (_case, arrange, outcome) => {
    const fake = await setUp(records);
    arrange(fake);
    expect(await exportFriendCard()).toEqual(outcome);
    expect(fake.state.savedFiles).toEqual([]);
  });

  it("asks for a name before sending a card without one", async () => {
    const fake = await setUp({ ...records, profile: { ...records.profile, name: "" } });
    expect(await exportFriendCard()).toEqual({ type: "error", message: "Please enter your name in Personal Info first." });
    expect(fake.state.savedFiles).toEqual([]);
  });

  it("gives a card that another installation takes, and this one refuses", async () => {
    const sender = await setUp(records);
    await exportFriendCard();
    const text = sender.state.savedFiles[0].text;

    const receiver = await setUp({}, { [USER_ID_KEY]: "0a1b2c3d" });
    receiver.state.fileToOpen = { name: "card.json", text };
    expect(await importFriendCard()).toEqual({ type: "success", message: "Ann & Co added as a friend!" });
    expect(rootRecord("friends").get()).toStrictEqual([JSON.parse(text)]);

    const own = await setUp(records);
    own.state.fileToOpen = { name: "card.json", text };
    expect(await importFriendCard()).toEqual({ type: "error", message: "You can't add yourself as a friend." });
  });
});
