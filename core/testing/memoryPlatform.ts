import type { HttpRequest, HttpResponse, Platform } from "../platform";

// A platform whose store is a plain map, with a switch to make writes fail.
export function memoryPlatform(initial: Record<string, string> = {}) {
  const entries = new Map(Object.entries(initial));
  const state = {
    failWrites: false,
    writes: [] as Array<[string, string]>,
    notifications: [] as Array<{ title: string; body: string }>,
    httpRequests: [] as HttpRequest[],
    // Answers http requests; without one every request fails like a machine without network.
    httpResponder: null as ((request: HttpRequest) => Promise<HttpResponse>) | null,
  };
  const platform: Platform = {
    kind: "browser",
    store: {
      load: async () => ({ entries: Object.fromEntries(entries), recoveredFile: null }),
      set: async (key, value) => {
        if (state.failWrites) throw new Error("quota exceeded");
        state.writes.push([key, value]);
        entries.set(key, value);
      },
      remove: async (key) => void entries.delete(key),
      clear: async () => entries.clear(),
    },
    openExternal: async () => {},
    greet: async (name) => `Hello, ${name}!`,
    http: async (request) => {
      state.httpRequests.push(request);
      if (!state.httpResponder) throw new Error("no network");
      return state.httpResponder(request);
    },
    notify: async (title, body) => void state.notifications.push({ title, body }),
    flush: async () => {},
  };
  return { platform, entries, state };
}
