import { afterEach, describe, expect, it, vi } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { loadStore } from "../../core/store/kvStore";
import { memoryPlatform } from "../../core/testing/memoryPlatform";
import { USER_ID_KEY } from "../../core/identity/userId";
import { deleteAccount } from "./accountOperations";

afterEach(() => {
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

async function platformWithData() {
  const fake = memoryPlatform({ [USER_ID_KEY]: "0a1b2c3d", profile: "{}", "logData/2024-05-02": "{}" });
  fake.state.secrets.set("gemini", "AIza-test");
  fake.state.secrets.set("chatgpt", "sk-test");
  setPlatformForTests(fake.platform);
  await loadStore(fake.platform.store);
  vi.spyOn(console, "error").mockImplementation(() => {});
  return fake;
}

describe("deleteAccount", () => {
  it.each([
    ["clears every stored key and the AI keys, then reloads, with nothing to tell", false, null, 1],
    ["tells of a store that refuses to clear, and does not reload", true, { type: "error", message: "Failed to delete account data." }, 0],
  ])("%s", async (_case, clearFails, outcome, reloads) => {
    const fake = await platformWithData();
    if (clearFails) fake.platform.store.clear = () => Promise.reject(new Error("disk full"));
    const reload = vi.fn();
    expect(await deleteAccount(reload, () => true)).toEqual(outcome);
    expect(reload).toHaveBeenCalledTimes(reloads);
    expect(fake.entries.size).toBe(clearFails ? 3 : 0);
    expect(fake.state.secrets.size).toBe(0);
  });

  it.each([
    ["the person declines: nothing is deleted", false, { type: "error", message: "Nothing was deleted: unlock the system keyring and try again." }, 3, 0],
    ["the person goes on: the records are deleted all the same", true, null, 0, 1],
  ])("keys that cannot be removed are named first; %s", async (_case, goesOn, outcome, entriesLeft, reloads) => {
    const fake = await platformWithData();
    fake.state.secretWritesFail = true;
    const confirm = vi.fn(() => goesOn);
    const reload = vi.fn();
    expect(await deleteAccount(reload, confirm)).toEqual(outcome);
    expect(confirm).toHaveBeenCalledWith(expect.stringContaining("could not be removed from the system keyring (no credential store)"));
    expect(fake.entries.size).toBe(entriesLeft);
    expect(reload).toHaveBeenCalledTimes(reloads);
  });
});
