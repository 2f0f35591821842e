// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import type { NativeBridge } from "./nativeBridge";
import { nativePictures } from "./nativePictures";

const PNG = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 73, 72, 68, 82]);
const base64 = (bytes: Uint8Array) => btoa(String.fromCharCode(...bytes));
const pictures = nativePictures({} as NativeBridge);

afterEach(() => vi.unstubAllGlobals());

describe("dataUrlOf", () => {
  it.each([
    ["without a type, as WebKitGTK's fetch answers", "", `data:image/png;base64,${base64(PNG)}`],
    ["with the served type", "image/png", `data:image/png;base64,${base64(PNG)}`],
  ])("names the picture's type for a response %s", async (_, type, expected) => {
    vi.stubGlobal("fetch", vi.fn(async () => ({ ok: true, blob: async () => new Blob([PNG], { type }) })));
    expect(await pictures.dataUrlOf("ab".repeat(32))).toBe(expected);
  });

  it("rejects a picture the host does not serve", async () => {
    vi.stubGlobal("fetch", vi.fn(async () => ({ ok: false, status: 404 })));
    await expect(pictures.dataUrlOf("ab".repeat(32))).rejects.toThrow("could not be read");
  });
});
