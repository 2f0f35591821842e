import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storePicture } from "../../core/pictures";
import { setPlatformForTests } from "../../core/platform";
import { memoryPlatform } from "../../core/testing/memoryPlatform";
import { AI_PHOTO_LIMIT_BYTES, dataUrlByteSize, fitUnderLimit, photoForRequest, type PhotoEncoder } from "./requestPhoto";

const MIB = 1024 * 1024;
// A data URL standing for `bytes` bytes (Base64 of zeros; only the length matters here).
const photoOf = (bytes: number, mime = "image/png") => `data:${mime};base64,${"A".repeat(Math.ceil(bytes / 3) * 4)}`;

// An encoder whose output shrinks with the square of the scale, as a picture's does.
function fakeEncoder(fullBytes: number) {
  const calls: number[] = [];
  const encode: PhotoEncoder = async (scale) => {
    calls.push(scale);
    return photoOf(fullBytes * scale * scale, "image/jpeg");
  };
  return { encode, calls };
}

describe("fitUnderLimit", () => {
  it.each([
    { name: "a photo within the limit", bytes: AI_PHOTO_LIMIT_BYTES - 3, encodes: 0 },
    { name: "a photo just over the limit", bytes: 4 * MIB + 3000, encodes: 1 },
    { name: "a 12 MB photo", bytes: 12 * MIB, encodes: 1 },
  ])("$name is re-encoded $encodes time(s)", async ({ bytes, encodes }) => {
    const { encode, calls } = fakeEncoder(bytes);
    const sent = await fitUnderLimit(photoOf(bytes), AI_PHOTO_LIMIT_BYTES, encode);
    expect(calls.length).toBe(encodes);
    expect(dataUrlByteSize(sent)).toBeLessThanOrEqual(AI_PHOTO_LIMIT_BYTES);
  });

  it("steps the scale down until the result fits", async () => {
    // Re-encoding barely helps at first (a noisy photo): several steps are needed.
    const calls: number[] = [];
    const stubborn: PhotoEncoder = async (scale) => {
      calls.push(scale);
      return photoOf(scale > 0.5 ? 5 * MIB : 2 * MIB, "image/jpeg");
    };
    const sent = await fitUnderLimit(photoOf(8 * MIB), AI_PHOTO_LIMIT_BYTES, stubborn);
    expect(dataUrlByteSize(sent)).toBe(dataUrlByteSize(photoOf(2 * MIB)));
    expect(calls.length).toBeGreaterThan(1);
    calls.slice(1).forEach((scale, i) => expect(scale).toBeLessThan(calls[i]!));
  });

  it("sends the smallest result when nothing fits, rather than refusing", async () => {
    const never: PhotoEncoder = async (scale) => photoOf(5 * MIB + scale * MIB, "image/jpeg");
    const sent = await fitUnderLimit(photoOf(9 * MIB), AI_PHOTO_LIMIT_BYTES, never);
    expect(sent.startsWith("data:image/jpeg")).toBe(true);
    expect(dataUrlByteSize(sent)).toBeLessThan(9 * MIB);
  });
});

describe("photoForRequest", () => {
  let fake: ReturnType<typeof memoryPlatform>;
  beforeEach(() => {
    fake = memoryPlatform();
    setPlatformForTests(fake.platform);
  });
  afterEach(() => {
    setPlatformForTests(null);
    vi.restoreAllMocks();
  });

  it("sends a stored picture's bytes, not its reference", async () => {
    const photo = "data:image/gif;base64,R0lGODlhAQABAIAAAAAA/////yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==";
    expect(await photoForRequest(await storePicture(photo))).toBe(photo);
    expect(await photoForRequest(null)).toBeNull();
  });

  it("sends the photo as it is when it cannot be scaled", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const big = photoOf(5 * MIB);
    const failing = () => async () => Promise.reject(new Error("no canvas"));
    expect(await photoForRequest(big, failing)).toBe(big);
  });
});
