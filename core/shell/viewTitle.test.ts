import { describe, expect, it } from "vitest";
import { viewTitle } from "./viewTitle";

describe("viewTitle", () => {
  it.each([
    ["dashboard", "Dashboard"],
    ["log", "Log"],
    ["planet_weight", "Planet Weight"],
    ["ai_chat", "Ai Chat"],
    // Only the first underscore becomes a space.
    ["detailed_profile_setup", "Detailed Profile_setup"],
    ["", ""],
  ])("%j → %j", (key, title) => {
    expect(viewTitle(key)).toBe(title);
  });
});
