import type { Platform } from "./platform";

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
    flush: async () => {},
  };
}
