import { describe, expect, it } from "vitest";
import { isSwipeDismissal, swipeOffset, swipeOpacity } from "./toastSwipe";

describe("toast swipe", () => {
  it.each([
    ["upward movement", 200, 150, -50],
    ["downward movement is ignored", 200, 260, 0],
  ])("offset for %s", (_case, start, current, offset) => {
    expect(swipeOffset(start, current)).toBe(offset);
  });

  it.each([
    [0, 60, 1],
    [-30, 60, 0.5],
    [-60, 60, 0],
    [-90, 60, 0],
  ])("offset %d on a %dpx toast gives opacity %d", (offset, height, opacity) => {
    expect(swipeOpacity(offset, height)).toBe(opacity);
  });

  it.each([
    [-24, 60, false],
    [-25, 60, true],
    [-10, 60, false],
    [-100, 0, false],
  ])("release at %d on a %dpx toast dismisses: %s", (offset, height, dismissed) => {
    expect(isSwipeDismissal(offset, height)).toBe(dismissed);
  });
});
