import { describe, expect, it } from "vitest";
import { placeContextMenu } from "./contextMenuPlacement";

const menu = { width: 200, height: 300 };
const viewport = { width: 1000, height: 800 };

describe("placeContextMenu", () => {
  it.each([
    ["fits at the pointer", { x: 100, y: 100 }, { left: 100, top: 100 }],
    ["touches the right edge exactly", { x: 800, y: 100 }, { left: 800, top: 100 }],
    ["passes the right edge", { x: 900, y: 100 }, { left: 795, top: 100 }],
    ["passes the bottom edge", { x: 100, y: 700 }, { left: 100, top: 495 }],
    ["passes both edges", { x: 999, y: 799 }, { left: 795, top: 495 }],
    ["at the top-left corner", { x: 0, y: 2 }, { left: 5, top: 5 }],
  ])("%s", (_case, pointer, expected) => {
    expect(placeContextMenu(pointer, menu, viewport)).toEqual(expected);
  });

  it("keeps the margin when the window is smaller than the menu", () => {
    expect(placeContextMenu({ x: 50, y: 50 }, menu, { width: 150, height: 250 })).toEqual({ left: 5, top: 5 });
  });
});
