// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { UNFOCUSED_PAUSE_MS, watchMotion } from "./motionPause";

let visibility: DocumentVisibilityState = "visible";
const isPaused = () => document.documentElement.dataset.motion === "paused";

function setVisibility(state: DocumentVisibilityState) {
  visibility = state;
  document.dispatchEvent(new Event("visibilitychange"));
}

describe("watchMotion", () => {
  let stop: () => void;
  beforeEach(() => {
    vi.useFakeTimers();
    visibility = "visible";
    vi.spyOn(document, "visibilityState", "get").mockImplementation(() => visibility);
    stop = watchMotion();
  });
  afterEach(() => {
    stop();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("pauses at once while the window is hidden and resumes when it is shown", () => {
    expect(isPaused()).toBe(false);
    setVisibility("hidden");
    expect(isPaused()).toBe(true);
    setVisibility("visible");
    expect(isPaused()).toBe(false);
  });

  it.each([
    ["a short loss of focus leaves motion running", UNFOCUSED_PAUSE_MS - 1, false],
    ["a long loss of focus pauses it", UNFOCUSED_PAUSE_MS, true],
  ])("%s", (_case, unfocusedMs, paused) => {
    window.dispatchEvent(new Event("blur"));
    vi.advanceTimersByTime(unfocusedMs);
    expect(isPaused()).toBe(paused);
  });

  it("resumes on focus, and a focus that comes back in time cancels the pending pause", () => {
    window.dispatchEvent(new Event("blur"));
    vi.advanceTimersByTime(UNFOCUSED_PAUSE_MS);
    window.dispatchEvent(new Event("focus"));
    expect(isPaused()).toBe(false);

    window.dispatchEvent(new Event("blur"));
    vi.advanceTimersByTime(UNFOCUSED_PAUSE_MS / 2);
    window.dispatchEvent(new Event("focus"));
    vi.advanceTimersByTime(UNFOCUSED_PAUSE_MS);
    expect(isPaused()).toBe(false);
  });

  it("stays paused while hidden even when focus returns, until shown again", () => {
    setVisibility("hidden");
    window.dispatchEvent(new Event("focus"));
    expect(isPaused()).toBe(true);
    setVisibility("visible");
    expect(isPaused()).toBe(false);
  });

  it("stops watching and clears the pause when it is ended", () => {
    setVisibility("hidden");
    stop();
    expect(isPaused()).toBe(false);
    window.dispatchEvent(new Event("blur"));
    vi.advanceTimersByTime(UNFOCUSED_PAUSE_MS);
    setVisibility("hidden");
    expect(isPaused()).toBe(false);
    stop = () => {};
  });
});
