import { Buffer } from "node:buffer";
import { describe, expect, it } from "vitest";
import { base64ToBytes, bytesToBase64, dataUrlParts } from "./dataUrlParts";

// Sizes around the padding cases and the encoder's chunk edge.
const SIZES = [0, 1, 2, 3, 4, 0x8000 - 1, 0x8000, 0x8000 + 1, 3 * 0x8000 + 2, 200_001];
const bytesOfSize = (size: number) => Uint8Array.from({ length: size }, (_, i) => (i * 2654435761) >>> 24);

describe("Base64 of picture bytes", () => {
  it.each(SIZES)("codes %i bytes as standard Base64 and back", (size) => {
    const bytes = bytesOfSize(size);
    const text = bytesToBase64(bytes);
    expect(text).toBe(Buffer.from(bytes).toString("base64"));
    expect(base64ToBytes(text)).toEqual(bytes);
  });

  it.each([
    ["data:image/png;base64,iVBO", { mime: "image/png", base64: "iVBO" }],
    ["data:image/jpeg;name=a.jpg;base64,/9j/", { mime: "image/jpeg", base64: "/9j/" }],
    ["data:image/png,plain", null],
    ["picture:abc", null],
  ])("splits %s", (url, parts) => {
    expect(dataUrlParts(url)).toEqual(parts);
  });
});
