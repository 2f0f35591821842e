// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setPlatformForTests } from "../platform";
import { memoryPlatform } from "../testing/memoryPlatform";
import { storePicture } from "./pictureStore";
import { usePictureUrl } from "./usePictureUrl";

const RED = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==";

beforeEach(() => setPlatformForTests(memoryPlatform().platform));
afterEach(() => setPlatformForTests(null));

describe("usePictureUrl", () => {
  it.each([
    ["an inline data URL", RED],
    ["a plain URL", "https://example.org/a.jpg"],
    ["a text that only looks like a reference", "picture:not-a-hash"],
  ])("passes %s through unchanged", (_name, url) => {
    const { result } = renderHook(() => usePictureUrl(url, "thumbnail"));
    expect(result.current).toBe(url);
  });

  it("is undefined for no picture", () => {
    expect(renderHook(() => usePictureUrl(null)).result.current).toBeUndefined();
  });

  it("looks up a stored picture at the asked size", async () => {
    const ref = await storePicture(RED);
    const hash = ref.slice("picture:".length);
    const { result, rerender } = renderHook(({ size }: { size: "thumbnail" | "full" }) => usePictureUrl(ref, size), {
      initialProps: { size: "thumbnail" },
    });
    await waitFor(() => expect(result.current).toBe(`memory://pictures/${hash}?size=thumb`));
    await act(async () => rerender({ size: "full" }));
    await waitFor(() => expect(result.current).toBe(`memory://pictures/${hash}`));
  });
});
