import { describe, expect, it } from "vitest";
import { scrollHints } from "./scrollHints";

describe("scrollHints", () => {
  it.each([
    ["list fits", { scrollTop: 0, scrollHeight: 300, clientHeight: 300 }, { up: false, down: false }],
    ["overflowing, at the top", { scrollTop: 0, scrollHeight: 900, clientHeight: 300 }, { up: false, down: true }],
    ["scrolled to the middle", { scrollTop: 200, scrollHeight: 900, clientHeight: 300 }, { up: true, down: true }],
    ["exactly at the bottom", { scrollTop: 600, scrollHeight: 900, clientHeight: 300 }, { up: true, down: false }],
    ["one pixel short of the bottom", { scrollTop: 599, scrollHeight: 900, clientHeight: 300 }, { up: true, down: false }],
    ["fractional offset near the bottom", { scrollTop: 598.5, scrollHeight: 900, clientHeight: 300 }, { up: true, down: true }],
    ["two pixels short of the bottom", { scrollTop: 598, scrollHeight: 900, clientHeight: 300 }, { up: true, down: true }],
  ])("%s", (_case, metrics, hints) => {
    expect(scrollHints(metrics)).toEqual(hints);
  });
});
