import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../platform";
import { BridgeError } from "../platform/commands";
import { bindRecordsWith } from "../testing/records";
import { DAMAGED_PICTURE, EMPTY_FILE, NOT_A_PICTURE, storePictureFile } from "./storePictureFile";

const MIB = 1024 * 1024;
const TOO_LARGE = "Image size should be less than 2MB.";

const JPEG_START = [0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, ..."JFIF".split("").map((c) => c.charCodeAt(0))];
const JPEG_END = [0xff, 0xd9];
const PNG_START = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const PNG_END = [0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82];

// A file of exactly `size` bytes that starts and ends with the given bytes.
function fileOf(name: string, size: number, start: number[], end: number[] = [], type = "image/jpeg"): File {
  const bytes = new Uint8Array(size);
  bytes.set(start, 0);
  bytes.set(end, size - end.length);
  return new File([bytes], name, { type });
}

let fake: Awaited<ReturnType<typeof bindRecordsWith>>;
beforeEach(async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  fake = await bindRecordsWith({});
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("storePictureFile", () => {
  it.each([
    ["text named like a photo", fileOf("holiday.jpg", 100, [..."hello".split("").map((c) => c.charCodeAt(0))]), NOT_A_PICTURE],
    ["a PDF declared as an image", fileOf("scan.png", 500, [0x25, 0x50, 0x44, 0x46], [], "image/png"), NOT_A_PICTURE],
    ["an empty file", new File([], "empty.jpg", { type: "image/jpeg" }), EMPTY_FILE],
    ["2 MiB and one byte", fileOf("big.jpg", 2 * MIB + 1, JPEG_START, JPEG_END), TOO_LARGE],
    ["a large file that is no picture", fileOf("big.txt", 3 * MIB, [0x25, 0x50, 0x44, 0x46]), NOT_A_PICTURE],
    ["a JPEG cut before its end marker", fileOf("cut.jpg", 5000, JPEG_START), DAMAGED_PICTURE],
    ["a PNG cut before its IEND chunk", fileOf("cut.png", 5000, PNG_START, [], "image/png"), DAMAGED_PICTURE],
  ])("refuses %s and stores nothing", async (_name, file, refusal) => {
    expect(await storePictureFile(file, { maxBytes: 2 * MIB, tooLargeMessage: TOO_LARGE })).toEqual({ refusal });
    expect(fake.state.picturePuts).toBe(0);
  });

  it("stores exactly 2 MiB, typed by the bytes, not the name", async () => {
    const file = fileOf("photo.gif", 2 * MIB, PNG_START, PNG_END, "image/gif");
    const result = await storePictureFile(file, { maxBytes: 2 * MIB, tooLargeMessage: TOO_LARGE });
    expect(result).toEqual({ picture: expect.stringMatching(/^picture:[0-9a-f]{64}$/) });
    const [stored] = [...fake.pictures.values()];
    expect(stored!.startsWith("data:image/png;base64,iVBORw0KGgo")).toBe(true);
    expect(atob(stored!.split(",")[1]!).length).toBe(2 * MIB);
  });

  it("has no size limit without maxBytes and words its own message from the limit", async () => {
    const big = fileOf("big.jpg", 5 * MIB, JPEG_START, JPEG_END);
    expect(await storePictureFile(big, { maxBytes: 4 * MIB })).toEqual({ refusal: "Image size should be less than 4MB." });
    expect(await storePictureFile(big)).toHaveProperty("picture");
  });

  it("finds the end marker of a JPEG followed by padding", async () => {
    const padded = fileOf("padded.jpg", 3000, JPEG_START, [...JPEG_END, 0, 0, 0]);
    expect(await storePictureFile(padded)).toHaveProperty("picture");
  });

  it("takes back a picture the decoder refuses, though it was stored meanwhile", async () => {
    vi.stubGlobal("createImageBitmap", () => Promise.reject(new DOMException("bad data", "InvalidStateError")));
    const file = fileOf("photo.png", 3000, PNG_START, PNG_END, "image/png");
    expect(await storePictureFile(file)).toEqual({ refusal: DAMAGED_PICTURE });
    expect(fake.state.picturePuts).toBe(1);
    expect(fake.pictures.size).toBe(0);
  });

  it("rejects with the user's words when the bytes cannot be written", async () => {
    fake.state.failPicturesWith = new BridgeError("store", "database or disk is full");
    await expect(storePictureFile(fileOf("photo.png", 3000, PNG_START, PNG_END, "image/png"))).rejects.toThrow(
      "Could not save the picture: the disk is full.",
    );
  });
});
