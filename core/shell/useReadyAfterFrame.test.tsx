// @vitest-environment jsdom
import { renderHook } from "@testing-library/react";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { UNDRAWN_WAIT_MS, useReadyAfterFrame } from "./useReadyAfterFrame";

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("useReadyAfterFrame", () => {
  it("stays false while not ready, then turns true only after the next frame", async () => {
    const { result, rerender } = renderHook(({ isReady }) => useReadyAfterFrame(isReady), { initialProps: { isReady: false } });
    await act(() => vi.advanceTimersByTimeAsync(1_000));
    expect(result.current).toBe(false);

    rerender({ isReady: true });
    expect(result.current).toBe(false);
    await act(() => vi.advanceTimersByTimeAsync(40));
    expect(result.current).toBe(true);
  });

  it("does not wait forever in a window that draws no frames", async () => {
    vi.spyOn(window, "requestAnimationFrame").mockImplementation(() => 0);
    const { result } = renderHook(() => useReadyAfterFrame(true));
    await act(() => vi.advanceTimersByTimeAsync(UNDRAWN_WAIT_MS - 1));
    expect(result.current).toBe(false);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(result.current).toBe(true);
  });
});
