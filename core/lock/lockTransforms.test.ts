import { describe, expect, it } from "vitest";
import type { ParentalControls } from "../records/lock";
import { parentalControlsSwitched, withRestrictedAppToggled } from "./lockTransforms";

const controls = (changes: Partial<ParentalControls> = {}): ParentalControls => ({
  enabled: false,
  passwordHash: "pbkdf2-sha256$1$AA==$AA==",
  restrictedApps: ["log"],
  ...changes,
});

describe("parentalControlsSwitched", () => {
  it.each([
    ["on with a password", controls(), true, true, { type: "success", message: "Parental Controls enabled." }],
    ["off with a password", controls({ enabled: true }), false, false, { type: "success", message: "Parental Controls disabled." }],
    // Controls switched on by another version without a password must still switch off.
    ["off without a password", controls({ enabled: true, passwordHash: null }), false, false, { type: "success", message: "Parental Controls disabled." }],
  ])("switches %s", (_case, before, enabled, after, outcome) => {
    const result = parentalControlsSwitched(before, enabled);
    expect(result.outcome).toEqual(outcome);
    expect(result.controls).toEqual({ ...before, enabled: after });
  });

  it.each([
    ["no password", null],
    ["an empty password digest", ""],
  ])("refuses to switch on with %s and leaves the controls as they were", (_case, passwordHash) => {
    const before = controls({ passwordHash });
    const result = parentalControlsSwitched(before, true);
    expect(result.outcome).toEqual({ type: "error", message: "Please set a password before enabling Parental Controls." });
    expect(result.controls).toBe(before);
  });
});

describe("withRestrictedAppToggled", () => {
  it.each([
    ["appends an app not yet restricted", ["log", "timer"], "profile", ["log", "timer", "profile"]],
    ["removes a restricted app, keeping the order of the rest", ["log", "timer", "profile"], "timer", ["log", "profile"]],
  ])("%s", (_case, restrictedApps, viewKey, expected) => {
    const before = controls({ enabled: true, restrictedApps });
    expect(withRestrictedAppToggled(before, viewKey)).toEqual({ ...before, restrictedApps: expected });
    expect(before.restrictedApps).toEqual(restrictedApps);
  });
});
