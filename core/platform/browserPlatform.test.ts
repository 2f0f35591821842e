import { afterEach, describe, expect, it, vi } from "vitest";
import { stored } from "../shell/testSupport";
import { createBrowserPlatform } from "./browserPlatform";
import type { HttpRequest } from "./platform";

// A stand-in for the web Notification API that records what was shown.
function stubNotifications(permission: NotificationPermission) {
  const shown: Array<{ title: string; body?: string }> = [];
  const requestPermission = vi.fn();
  class FakeNotification {
    static permission = permission;
    static requestPermission = requestPermission;
    constructor(title: string, options?: NotificationOptions) {
      shown.push({ title, body: options?.body });
    }
  }
  vi.stubGlobal("Notification", FakeNotification);
  return { shown, requestPermission };
}

const platform = () => createBrowserPlatform({} as Storage, () => {});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("browser notify", () => {
  it("shows a web notification when permission was granted earlier", async () => {
    const { shown } = stubNotifications("granted");
    await platform().notify("Fenruda Reminder", "Stretch");
    expect(shown).toEqual([{ title: "Fenruda Reminder", body: "Stretch" }]);
  });

  it.each(["default", "denied"] as const)("with permission %s shows nothing and never asks", async (permission) => {
    const { shown, requestPermission } = stubNotifications(permission);
    await platform().notify("Fenruda Reminder", "Stretch");
    expect(shown).toEqual([]);
    expect(requestPermission).not.toHaveBeenCalled();
  });

  it("a browser without the API is fine", async () => {
    vi.stubGlobal("Notification", undefined);
    await expect(platform().notify("t", "b")).resolves.toBeUndefined();
  });
});

describe("browser http with a provider key", () => {
  // A storage holding only the endpoints record, as the shell would have written it.
  function storageWith(aiEndpoints: unknown): Storage {
    const items = new Map(aiEndpoints === undefined ? [] : [["aiEndpoints", stored(aiEndpoints)]]);
    return { getItem: (key: string) => items.get(key) ?? null } as Storage;
  }

  async function headersSent(aiEndpoints: unknown, request: HttpRequest): Promise<Record<string, string>> {
    const fetchStub = vi.fn(async () => new Response("{}"));
    vi.stubGlobal("fetch", fetchStub);
    const browser = createBrowserPlatform(storageWith(aiEndpoints), () => {});
    await browser.secrets.set("gemini", "g-key");
    await browser.secrets.set("chatgpt", "o-key");
    await browser.http(request);
    return (fetchStub.mock.calls[0] as unknown as [string, RequestInit])[1].headers as Record<string, string>;
  }

  const mirror = { gemini: { baseUrl: "http://127.0.0.1:7001" }, chatgpt: { baseUrl: "http://127.0.0.1:7002" } };
  const post = (url: string, withKeyOf?: "gemini" | "chatgpt"): HttpRequest => ({
    method: "POST",
    url,
    headers: { "Content-Type": "application/json" },
    withKeyOf,
  });

  it.each([
    ["the configured Gemini origin", mirror, post("http://127.0.0.1:7001/v1beta/models/m:generateContent", "gemini"), { "x-goog-api-key": "g-key" }],
    ["the configured OpenAI origin", mirror, post("http://127.0.0.1:7002/v1/chat/completions", "chatgpt"), { Authorization: "Bearer o-key" }],
    ["the default origin without a record", undefined, post("https://api.openai.com/v1/chat/completions", "chatgpt"), { Authorization: "Bearer o-key" }],
    ["the default origin once another is configured", mirror, post("https://generativelanguage.googleapis.com/v1beta", "gemini"), {}],
    ["the other provider's origin", mirror, post("http://127.0.0.1:7002/v1/chat/completions", "gemini"), {}],
    ["a request that asks for no key", mirror, post("http://127.0.0.1:7001/v1beta"), {}],
  ])("to %s carries %j", async (_label, endpoints, request, extra) => {
    expect(await headersSent(endpoints, request)).toEqual({ "Content-Type": "application/json", ...extra });
  });
});

// A Storage over a map that refuses to set one key, as a full quota would.
function storageRefusing(refused: string, initial: Record<string, string>) {
  const items = new Map(Object.entries(initial));
  const storage = {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => {
      if (key === refused) throw new DOMException("quota exceeded", "QuotaExceededError");
      items.set(key, value);
    },
    removeItem: (key: string) => void items.delete(key),
  } as Storage;
  return { storage, items };
}

// A Storage over a map that holds at most `room` characters of values, as a quota does.
function storageWithRoom(room: number, initial: Record<string, string>) {
  const items = new Map(Object.entries(initial));
  const used = () => [...items.values()].reduce((total, value) => total + value.length, 0);
  const storage = {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => {
      if (used() - (items.get(key)?.length ?? 0) + value.length > room) throw new DOMException("quota exceeded", "QuotaExceededError");
      items.set(key, value);
    },
    removeItem: (key: string) => void items.delete(key),
  } as Storage;
  return { storage, items };
}

describe("browser store commit", () => {
  it("fits a record moved to other keys into the room it leaves", async () => {
    const { storage, items } = storageWithRoom(10, { whole: "aaaaaaaa" });
    await createBrowserPlatform(storage, () => {}).store.commit({ set: { "whole/1": "aaaa", "whole/2": "aaaa" }, remove: ["whole"] });
    expect(Object.fromEntries(items)).toEqual({ "whole/1": "aaaa", "whole/2": "aaaa" });
  });

  it("applies every set and removal", async () => {
    const { storage, items } = storageRefusing("none", { old: "1", gone: "2" });
    await createBrowserPlatform(storage, () => {}).store.commit({ set: { old: "3", added: "4" }, remove: ["gone"] });
    expect(Object.fromEntries(items)).toEqual({ old: "3", added: "4" });
  });

  it("puts back what it changed when a write is refused", async () => {
    const { storage, items } = storageRefusing("full", { old: "1", gone: "2" });
    const commit = createBrowserPlatform(storage, () => {}).store.commit({ set: { old: "3", added: "4", full: "5" }, remove: ["gone"] });
    await expect(commit).rejects.toThrow("quota exceeded");
    expect(Object.fromEntries(items)).toEqual({ old: "1", gone: "2" });
  });
});
