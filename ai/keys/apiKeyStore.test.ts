// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { rootRecord } from "../../core/store/rootRecords";
import { flushPendingWrites } from "../../core/store/writeScheduler";
import { isCurrentKeySet, startApiKeyStore, useApiKeyStatus } from "./apiKeyStore";
import { readApiKey, writeApiKey, writeApiKeys } from "./credentialStore";

async function startWith(aiSettings: Record<string, unknown>, secrets: Record<string, string> = {}, unavailable = false) {
  const fake = await bindRecordsWith({ aiSettings });
  for (const [provider, key] of Object.entries(secrets)) fake.state.secrets.set(provider as "gemini", key);
  fake.state.secretsUnavailable = unavailable;
  await startApiKeyStore();
  return fake;
}

const setProvider = (provider: string) => rootRecord("aiSettings").set((s) => ({ ...s, provider }));

describe("ApiKeyStore", () => {
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
  });

  it("tells whether the saved provider has a non-empty key", async () => {
    await startWith({ provider: "gemini" }, { gemini: "g-key" });
    expect(isCurrentKeySet()).toBe(true);
    setProvider("chatgpt");
    expect(isCurrentKeySet()).toBe(false);
    await writeApiKey("chatgpt", "o-key");
    expect(isCurrentKeySet()).toBe(true);
    await writeApiKey("chatgpt", "");
    expect(isCurrentKeySet()).toBe(false);
    await expect(readApiKey("chatgpt")).resolves.toBe("");
  });

  it("counts keys as not set while the credential store is unavailable", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const fake = await startWith({ provider: "gemini" }, { gemini: "g-key" }, true);
    expect(isCurrentKeySet()).toBe(false);
    await expect(readApiKey("gemini")).resolves.toBe("");
    await expect(writeApiKey("gemini", "new")).rejects.toMatchObject({ type: "unavailable" });
    await expect(writeApiKeys({ gemini: "a", chatgpt: "b" })).resolves.toBe(false);

    fake.state.secretsUnavailable = false;
    await expect(writeApiKeys({ gemini: "a", chatgpt: "" })).resolves.toBe(true);
    expect(isCurrentKeySet()).toBe(true);
  });

  it("useApiKeyStatus follows key writes and the provider setting", async () => {
    await startWith({ provider: "gemini" }, {});
    const { result } = renderHook(() => useApiKeyStatus());
    expect(result.current).toEqual({ isCurrentKeySet: false, isStoreAvailable: true, isKnown: true });
    await act(() => writeApiKey("chatgpt", "o-key"));
    expect(result.current.isCurrentKeySet).toBe(false);
    act(() => setProvider("chatgpt"));
    expect(result.current.isCurrentKeySet).toBe(true);
  });

  it("useApiKeyStatus reports a store that stopped answering", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const fake = await startWith({ provider: "gemini" }, { gemini: "g-key" });
    const { result } = renderHook(() => useApiKeyStatus());
    expect(result.current).toEqual({ isCurrentKeySet: true, isStoreAvailable: true, isKnown: true });
    fake.state.secretsUnavailable = true;
    await act(() => writeApiKey("gemini", "x").catch(() => {}));
    expect(result.current).toEqual({ isCurrentKeySet: false, isStoreAvailable: false, isKnown: true });
  });
});

describe("moving keys out of an old aiSettings record", () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [
      "apiKey with provider gemini and no apiKeys",
      { provider: "gemini", apiKey: "old-g" },
      {},
      { gemini: "old-g" },
    ],
    [
      "apiKeys members are written; apiKey does not replace a listed key",
      { provider: "chatgpt", apiKey: "current", apiKeys: { gemini: "g", chatgpt: "o" } },
      {},
      { gemini: "g", chatgpt: "o" },
    ],
    [
      "apiKey fills its provider's entry when the list left it empty",
      { provider: "chatgpt", apiKey: "current", apiKeys: { gemini: "g", chatgpt: "" } },
      {},
      { gemini: "g", chatgpt: "current" },
    ],
    [
      "apiKey does not replace a key already in the store",
      { provider: "gemini", apiKey: "old" },
      { gemini: "newer" },
      { gemini: "newer" },
    ],
    ["empty fields write nothing", { provider: "gemini", apiKey: "", apiKeys: {} }, {}, {}],
  ])("%s", async (_label, record, before, after) => {
    const fake = await startWith(record, before);
    expect(Object.fromEntries(fake.state.secrets)).toEqual(after);
    expect(rootRecord("aiSettings").get()).toEqual({ provider: record.provider });
    flushPendingWrites();
    expect(writesOf(fake, "aiSettings")).toBe(1);
  });

  it("keeps the old fields when the credential store is unavailable, so no key is lost", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const record = { provider: "gemini", apiKey: "old-g", apiKeys: { chatgpt: "o" } };
    const fake = await startWith(record, {}, true);
    expect(rootRecord("aiSettings").get()).toEqual(record);
    flushPendingWrites();
    expect(writesOf(fake, "aiSettings")).toBe(0);
    expect(isCurrentKeySet()).toBe(false);
  });

  it("leaves a record without the old fields untouched", async () => {
    const fake = await startWith({ provider: "gemini", isAiTipsEnabled: true }, { gemini: "k" });
    flushPendingWrites();
    expect(writesOf(fake, "aiSettings")).toBe(0);
    expect(isCurrentKeySet()).toBe(true);
  });
});
