import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BridgeError } from "../platform/commands";
import { decodeRecord } from "../store/codec";
import { bindRecordsWith } from "../testing/records";
import { settle } from "../testing/storeFixture";
import { rootRecord } from "../store/rootRecords";
import { flushPendingWrites } from "../store/writeScheduler";
import { setPlatformForTests } from "../platform";
import { migrateInlinePictures, releaseUnusedPictures } from "./pictureOperations";
import { storePicture } from "./pictureStore";
import { sha256Hex, base64ToBytes } from "../platform/dataUrlParts";

const RED = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==";
const BLUE = "data:image/gif;base64,R0lGODlhAQABAIAAAAAA/////yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==";
const AVATAR = "data:image/jpeg;base64,/9j/4AAQSkZJRgABAQAAAQABAAD/2Q==";
const refOf = async (dataUrl: string) => `picture:${await sha256Hex(base64ToBytes(dataUrl.split(",")[1]!))}`;

const inlineRecords = {
  progressPhotos: [
    { id: 1, date: "2025-03-01", url: RED },
    { id: 2, date: "2025-03-02", url: BLUE },
    { id: 3, date: "2025-03-03", url: RED },
  ],
  profile: { name: "Ann", profilePicture: AVATAR },
  customMeals: [{ id: "custom-1", name: "Soup", imageUrl: BLUE }, { id: "custom-2", name: "Tea", imageUrl: "" }],
};

async function storedRecord(fake: Awaited<ReturnType<typeof bindRecordsWith>>, key: string): Promise<unknown> {
  flushPendingWrites();
  await settle();
  return decodeRecord(fake.entries.get(key) ?? "");
}

beforeEach(() => vi.spyOn(console, "error").mockImplementation(() => {}));
afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("migrateInlinePictures", () => {
  it("stores every inline picture once and rewrites the records with references", async () => {
    const fake = await bindRecordsWith(inlineRecords);
    await migrateInlinePictures();
    const [red, blue, avatar] = await Promise.all([refOf(RED), refOf(BLUE), refOf(AVATAR)]);
    expect(await storedRecord(fake, "progressPhotos")).toEqual([
      { id: 1, date: "2025-03-01", url: red },
      { id: 2, date: "2025-03-02", url: blue },
      { id: 3, date: "2025-03-03", url: red },
    ]);
    expect(await storedRecord(fake, "profile")).toMatchObject({ name: "Ann", profilePicture: avatar });
    expect(await storedRecord(fake, "customMeals")).toEqual([
      { id: "custom-1", name: "Soup", imageUrl: blue },
      { id: "custom-2", name: "Tea", imageUrl: "" },
    ]);
    // The bytes are those of the inline pictures, byte for byte.
    expect([...fake.pictures.values()].sort()).toEqual([AVATAR, BLUE, RED].sort());
  });

  it("does nothing on a second start", async () => {
    const fake = await bindRecordsWith(inlineRecords);
    await migrateInlinePictures();
    flushPendingWrites();
    await settle();
    const puts = fake.state.picturePuts;
    const commits = fake.state.commits.length;
    await migrateInlinePictures();
    flushPendingWrites();
    await settle();
    expect(fake.state.picturePuts).toBe(puts);
    expect(fake.state.commits.length).toBe(commits);
  });

  it("keeps a picture inline when it cannot be stored", async () => {
    const fake = await bindRecordsWith(inlineRecords);
    fake.state.failPicturesWith = new BridgeError("store", "database or disk is full");
    await migrateInlinePictures();
    expect(await storedRecord(fake, "progressPhotos")).toEqual(inlineRecords.progressPhotos);
    expect(rootRecord("profile").get().profilePicture).toBe(AVATAR);
    expect(fake.pictures.size).toBe(0);
    expect(console.error).toHaveBeenCalled();
  });

  it("keeps a photo added while the migration ran", async () => {
    const fake = await bindRecordsWith({ progressPhotos: [{ id: 1, date: "2025-03-01", url: RED }] });
    const running = migrateInlinePictures();
    rootRecord("progressPhotos").set((photos) => [...photos, { id: 9, date: "2025-03-09", url: BLUE }]);
    await running;
    expect(await storedRecord(fake, "progressPhotos")).toEqual([
      { id: 1, date: "2025-03-01", url: await refOf(RED) },
      { id: 9, date: "2025-03-09", url: BLUE },
    ]);
  });
});

describe("releaseUnusedPictures", () => {
  it("drops only bytes no record names, and keeps a picture just stored", async () => {
    const fake = await bindRecordsWith({});
    const [red, blue, avatar] = [await storePicture(RED), await storePicture(BLUE), await storePicture(AVATAR)];
    rootRecord("progressPhotos").set([{ id: 1, date: "2025-03-01", url: red }]);
    rootRecord("customMeals").set([{ id: "custom-1", name: "Soup", imageUrl: blue }]);
    // Stored long ago and named by nothing: its bytes go.
    vi.useFakeTimers({ now: Date.now() + 120_000, toFake: ["Date"] });
    const fresh = await storePicture("data:image/gif;base64,R0lGODdhAQABAAAAACw=");
    await releaseUnusedPictures();
    vi.useRealTimers();
    const kept = new Set([...fake.pictures.keys()].map((hash) => `picture:${hash}`));
    expect(kept).toEqual(new Set([red, blue, fresh]));
    expect(kept.has(avatar)).toBe(false);
  });

  it("keeps the bytes when the picture store cannot list them", async () => {
    const fake = await bindRecordsWith({});
    await storePicture(RED);
    fake.platform.pictures.list = () => Promise.reject(new Error("offline"));
    await expect(releaseUnusedPictures()).resolves.toBeUndefined();
    expect(fake.pictures.size).toBe(1);
  });
});
