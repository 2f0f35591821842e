import { afterEach, describe, expect, it, vi } from "vitest";
import { chooseStartView } from "./startPage";
import { installMemoryStore, stored } from "./testSupport";

const onboarded = { name: "Ann", age: 34, hasCompletedOnboarding: true };

describe("chooseStartView", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ["an empty store", {}, "detailed_profile_setup"],
    ["the default profile with reports as start page", { profile: stored({ name: "User", age: 30 }), appPreferences: stored({ startPage: "reports" }) }, "detailed_profile_setup"],
    ['"User" with an age and no onboarding flag', { profile: stored({ name: "User", age: 41 }) }, "detailed_profile_setup"],
    ["an empty name", { profile: stored({ name: "", age: 41 }) }, "detailed_profile_setup"],
    ["a named profile without an age", { profile: stored({ name: "Ann" }) }, "detailed_profile_setup"],
    ["a named profile with age 0", { profile: stored({ name: "Ann", age: 0 }) }, "detailed_profile_setup"],
    ["an onboarded profile and start page reports", { profile: stored(onboarded), appPreferences: stored({ startPage: "reports" }) }, "reports"],
    ["an onboarded profile named User", { profile: stored({ name: "User", age: 30, hasCompletedOnboarding: true }), appPreferences: stored({ startPage: "fasting" }) }, "fasting"],
    ["a complete profile without the flag", { profile: stored({ name: "Ann", age: "34" }), appPreferences: stored({ startPage: "log" }) }, "log"],
    ["a profile stored as plain JSON", { profile: JSON.stringify(onboarded), appPreferences: JSON.stringify({ startPage: "recipes" }) }, "recipes"],
    ["a stored null profile (counts as absent)", { profile: stored(null) }, "detailed_profile_setup"],
    ["preferences without startPage", { profile: stored(onboarded), appPreferences: stored({ unitSystem: "metric" }) }, "dashboard"],
    ["an empty startPage", { profile: stored(onboarded), appPreferences: stored({ startPage: "" }) }, "dashboard"],
    ["no stored preferences", { profile: stored(onboarded) }, "dashboard"],
  ])("%s → %s", async (_case, entries, expected) => {
    await installMemoryStore(entries);
    vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(chooseStartView()).toBe(expected);
  });

  it("logs an unreadable profile and goes on to the start page", async () => {
    await installMemoryStore({ profile: "%%not a record%%", appPreferences: stored({ startPage: "reports" }) });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(chooseStartView()).toBe("reports");
    expect(error).toHaveBeenCalledWith("Failed to parse profile for onboarding check:", expect.any(Error));
  });

  it("logs unreadable preferences and starts on the dashboard", async () => {
    await installMemoryStore({ profile: stored(onboarded), appPreferences: "{broken" });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(chooseStartView()).toBe("dashboard");
    expect(error).toHaveBeenCalledWith("Failed to parse app preferences:", expect.any(Error));
  });
});
