import { BridgeError } from "./commands";
import { httpRefusal } from "./httpTargets";
import type { HttpRequest, HttpResponse, Platform } from "./platform";

// The same target rule as the host's; the browser adds its own (CORS, mixed content).
async function fetchText(request: HttpRequest): Promise<HttpResponse> {
  const refusal = httpRefusal(request.url);
  if (refusal) throw new BridgeError("refused", refusal);
  let response: Response;
  try {
    response = await fetch(request.url, { method: request.method, headers: request.headers, body: request.body ?? undefined });
  } catch (error) {
    throw new BridgeError("network", String(error));
  }
  return { status: response.status, headers: Object.fromEntries(response.headers), body: await response.text() };
}

// Only where the user granted it before: the app never asks.
function showWebNotification(title: string, body: string): void {
  if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
  new Notification(title, { body });
}

// Plain-browser mode for development and tests: the same records live in localStorage.
export function createBrowserPlatform(storage: Storage, openWindow: (url: string) => void): Platform {
  return {
    kind: "browser",
    store: {
      load: async () => {
        const entries: Record<string, string> = {};
        for (let i = 0; i < storage.length; i++) {
          const key = storage.key(i);
          if (key !== null) entries[key] = storage.getItem(key) ?? "";
        }
        return { entries, recoveredFile: null };
      },
      set: async (key, value) => storage.setItem(key, value),
      remove: async (key) => storage.removeItem(key),
      clear: async () => storage.clear(),
    },
    openExternal: async (url) => openWindow(url),
    greet: async (name) => `Hello, ${name}! You've been greeted from the browser.`,
    http: fetchText,
    notify: async (title, body) => showWebNotification(title, body),
    flush: async () => {},
  };
}
