import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { BridgeError } from "../platform/commands";
import { memoryPlatform } from "../testing/memoryPlatform";
import { extractPictures, inlinePictures } from "./pictureRecords";
import { pictureDataUrl, storePicture } from "./pictureStore";

const RED = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==";
const BLUE = "data:image/gif;base64,R0lGODlhAQABAIAAAAAA/////yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==";

// As a backup file holds them: pictures inline, beside records without pictures.
const backup = {
  progressPhotos: [
    { id: 1.5, date: "2025-03-01", url: RED },
    { id: 2.5, date: "2025-03-02", url: BLUE },
  ],
  profile: { name: "Ann", profilePicture: RED, weight: 70 },
  customMeals: [{ id: "custom-1", name: "Soup", imageUrl: "https://example.org/soup.jpg" }, { id: "custom-2", name: "Tea" }],
  goals: { calories: 2000 },
};

let fake: ReturnType<typeof memoryPlatform>;
beforeEach(() => {
  fake = memoryPlatform();
  setPlatformForTests(fake.platform);
});
afterEach(() => setPlatformForTests(null));

describe("extractPictures and inlinePictures", () => {
  it("round-trip a backup unchanged, keeping only references in the records", async () => {
    const extracted = await extractPictures(backup);
    expect(JSON.stringify(extracted)).not.toContain("data:");
    const photos = extracted.progressPhotos as Array<{ url: string }>;
    expect(photos.map((photo) => photo.url)).toEqual([expect.stringMatching(/^picture:[0-9a-f]{64}$/), expect.stringMatching(/^picture:/)]);
    // The same bytes are stored once, whichever record names them.
    expect((extracted.profile as { profilePicture: string }).profilePicture).toBe(photos[0]!.url);
    expect(fake.pictures.size).toBe(2);
    expect(extracted.goals).toBe(backup.goals);
    expect(await inlinePictures(extracted)).toEqual(backup);
  });

  it("leaves records without pictures as they are", async () => {
    const plain = { goals: { calories: 1 }, customMeals: [{ id: "a", name: "x" }] };
    expect(await extractPictures(plain)).toEqual(plain);
    expect(await inlinePictures(plain)).toEqual(plain);
  });

  it("rejects with the user's text when a picture cannot be stored", async () => {
    fake.state.failPicturesWith = new BridgeError("store", "database or disk is full");
    vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(extractPictures(backup)).rejects.toThrow("Could not save the picture: the disk is full.");
    vi.restoreAllMocks();
  });
});

describe("storePicture", () => {
  it.each([
    [new BridgeError("store", "database or disk is full"), "Could not save the picture: the disk is full."],
    [Object.assign(new Error("quota"), { name: "QuotaExceededError" }), "Could not save the picture: the disk is full."],
    [new BridgeError("refused", "not a picture (JPEG, PNG, GIF, WebP or BMP)"), "Could not save the picture: this file is not a picture."],
    [new BridgeError("unavailable", "no IndexedDB"), "Could not save the picture: the picture store is not available."],
    [new BridgeError("store", "disk I/O error"), "Could not save the picture."],
  ])("words a failed write (%s) for the user", async (error, text) => {
    fake.state.failPicturesWith = error;
    vi.spyOn(console, "error").mockImplementation(() => {});
    await expect(storePicture(RED)).rejects.toThrow(text);
    vi.restoreAllMocks();
  });

  it("answers the same reference for the same bytes and passes a reference through", async () => {
    const ref = await storePicture(RED);
    expect(await storePicture(RED)).toBe(ref);
    expect(await storePicture(ref)).toBe(ref);
    expect(await pictureDataUrl(ref)).toBe(RED);
    expect(await pictureDataUrl(BLUE)).toBe(BLUE);
  });
});
