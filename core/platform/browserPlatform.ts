import { decodeRecord } from "../store/codec";
import { browserBackups } from "./browserBackups";
import { browserFiles } from "./browserFiles";
import { browserPictures } from "./browserPictures";
import { BridgeError } from "./commands";
import { httpRefusal } from "./httpTargets";
import { configuredKeyOrigin, keyHeader } from "./keyedRequest";
import type { HttpRequest, HttpResponse, KeyProvider, Platform, StoreChanges } from "./platform";

// The same target rule as the host's; the browser adds its own (CORS, mixed content).
async function fetchText(request: HttpRequest, keyOf: (provider: KeyProvider, url: string) => [string, string] | null): Promise<HttpResponse> {
  const refusal = httpRefusal(request.url);
  if (refusal) throw new BridgeError("refused", refusal);
  const headers = { ...request.headers };
  const attached = request.withKeyOf ? keyOf(request.withKeyOf, request.url) : null;
  if (attached) headers[attached[0]] = attached[1];
  let response: Response;
  try {
    response = await fetch(request.url, { method: request.method, headers, body: request.body ?? undefined });
  } catch (error) {
    throw new BridgeError("network", String(error));
  }
  return { status: response.status, headers: Object.fromEntries(response.headers), body: await response.text() };
}

// localStorage has no transactions: a refused write (quota) puts back what the
// commit had already changed, so a flush still lands whole or not at all. Removals go
// first, so a commit that moves a record to other keys fits where the record did.
export function commitToStorage(storage: Storage, changes: StoreChanges): void {
  const keys = [...Object.keys(changes.set), ...changes.remove];
  const before = new Map(keys.map((key) => [key, storage.getItem(key)]));
  try {
    for (const key of changes.remove) storage.removeItem(key);
    for (const [key, value] of Object.entries(changes.set)) storage.setItem(key, value);
  } catch (error) {
    for (const [key, value] of before) {
      if (value === null) storage.removeItem(key);
      else storage.setItem(key, value);
    }
    throw error;
  }
}

// Only where the user granted it before: the app never asks.
function showWebNotification(title: string, body: string): void {
  if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
  new Notification(title, { body });
}

// Plain-browser mode for development and tests: the same records live in localStorage.
// API keys live in memory only: a browser offers no credential store, and
// localStorage would keep them in the clear.
export function createBrowserPlatform(storage: Storage, openWindow: (url: string) => void): Platform {
  const keys = new Map<KeyProvider, string>();
  const pictures = browserPictures();
  const keyOf = (provider: KeyProvider, url: string) => {
    const stored = storage.getItem("aiEndpoints");
    const origin = configuredKeyOrigin(provider, stored === null ? undefined : decodeRecord(stored));
    return keyHeader(provider, url, origin, keys.get(provider) ?? "");
  };
  return {
    kind: "browser",
    store: {
      load: async () => {
        const entries: Record<string, string> = {};
        for (let i = 0; i < storage.length; i++) {
          const key = storage.key(i);
          if (key !== null) entries[key] = storage.getItem(key) ?? "";
        }
        return { entries, recoveredFile: null, recoveredReason: null };
      },
      commit: async (changes) => commitToStorage(storage, changes),
      // Pictures go with the records, as the host's clear does.
      clear: async () => {
        storage.clear();
        try {
          await pictures.remove(await pictures.list());
        } catch (error) {
          console.error("Failed to remove the pictures:", error);
        }
      },
    },
    pictures,
    files: browserFiles(),
    backups: browserBackups(),
    openExternal: async (url) => openWindow(url),
    greet: async (name) => `Hello, ${name}! You've been greeted from the browser.`,
    secrets: {
      get: async (provider) => keys.get(provider) ?? "",
      set: async (provider, value) => void (value === "" ? keys.delete(provider) : keys.set(provider, value)),
    },
    http: (request) => fetchText(request, keyOf),
    notify: async (title, body) => showWebNotification(title, body),
    flush: async () => {},
  };
}
