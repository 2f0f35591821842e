import { BridgeError } from "../platform/commands";
import type { HttpRequest, HttpResponse, KeyProvider, Platform, StoreChanges } from "../platform";

// A platform whose store is a plain map, with a switch to make writes fail.
export function memoryPlatform(initial: Record<string, string> = {}) {
  const entries = new Map(Object.entries(initial));
  const state = {
    failWrites: false,
    // Every pair set, in order, and every commit as it was sent.
    writes: [] as Array<[string, string]>,
    commits: [] as StoreChanges[],
    notifications: [] as Array<{ title: string; body: string }>,
    httpRequests: [] as HttpRequest[],
    // The credential store; with `secretsUnavailable` every call fails as without one.
    secrets: new Map<KeyProvider, string>(),
    secretsUnavailable: false,
    // Reads still answer, writes are refused (a keyring that turned read-only or locked).
    secretWritesFail: false,
    secretWrites: [] as Array<[KeyProvider, string]>,
    // Answers http requests; without one every request fails like a machine without network.
    httpResponder: null as ((request: HttpRequest) => Promise<HttpResponse>) | null,
  };
  const platform: Platform = {
    kind: "browser",
    store: {
      load: async () => ({ entries: Object.fromEntries(entries), recoveredFile: null }),
      commit: async (changes) => {
        if (state.failWrites) throw new Error("quota exceeded");
        state.commits.push(changes);
        for (const [key, value] of Object.entries(changes.set)) {
          state.writes.push([key, value]);
          entries.set(key, value);
        }
        for (const key of changes.remove) entries.delete(key);
      },
      clear: async () => entries.clear(),
    },
    secrets: {
      get: async (provider) => {
        if (state.secretsUnavailable) throw new BridgeError("unavailable", "no credential store");
        return state.secrets.get(provider) ?? "";
      },
      set: async (provider, value) => {
        if (state.secretsUnavailable || state.secretWritesFail) throw new BridgeError("unavailable", "no credential store");
        state.secretWrites.push([provider, value]);
        if (value === "") state.secrets.delete(provider);
        else state.secrets.set(provider, value);
      },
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
