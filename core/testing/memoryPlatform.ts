import { BridgeError } from "../platform/commands";
import type { HttpRequest, HttpResponse, KeyProvider, PicturePort, Platform, StoreChanges, TextFile } from "../platform";
import { checkBackupName, listBackups, readBackup, type StoredBackup } from "../platform/browserBackups";
import { tooLargeMessage } from "../platform/browserFiles";
import { bytesToBase64, sha256Hex } from "../platform/dataUrlParts";

// Pictures by hash as data URLs; `failWith` makes every put fail with that host error.
function memoryPictures(pictures: Map<string, string>, control: { failPicturesWith: Error | null; picturePuts: number }): PicturePort {
  return {
    put: async ({ mime, bytes }) => {
      if (control.failPicturesWith) throw control.failPicturesWith;
      const hash = await sha256Hex(bytes);
      control.picturePuts++;
      pictures.set(hash, `data:${mime};base64,${bytesToBase64(bytes)}`);
      return hash;
    },
    remove: async (hashes) => hashes.forEach((hash) => pictures.delete(hash)),
    list: async () => [...pictures.keys()],
    urlOf: async (hash, size) => `memory://pictures/${hash}${size === "thumbnail" ? "?size=thumb" : ""}`,
    dataUrlOf: async (hash) => {
      const found = pictures.get(hash);
      if (found === undefined) throw new BridgeError("store", `no picture ${hash}`);
      return found;
    },
  };
}

// A platform whose store is a plain map, with a switch to make writes fail.
export function memoryPlatform(initial: Record<string, string> = {}) {
  const entries = new Map(Object.entries(initial));
  // Stored pictures by hash, as the data URLs they were put with.
  const pictures = new Map<string, string>();
  const state = {
    failPicturesWith: null as Error | null,
    picturePuts: 0,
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
    // Files written through save dialogs, in order; a save is cancelled while `cancelSave` is set.
    savedFiles: [] as Array<{ suggestedName: string; mimeType: string; text: string }>,
    cancelSave: false,
    // What the next open dialog answers: a file, null (cancelled), or an error to reject with.
    fileToOpen: null as TextFile | Error | null,
    openRequests: [] as Array<{ extensions: string[]; maxBytes: number }>,
    // The backup folder by file name; while `failBackupWrite` is set every write rejects
    // with it and leaves the folder as it was.
    backups: new Map<string, StoredBackup>(),
    failBackupWrite: null as Error | null,
    // false answers as a plain browser does, whose copies last for the session.
    backupsDurable: true,
    openedBackupFolder: 0,
  };
  const platform: Platform = {
    kind: "browser",
    store: {
      load: async () => ({ entries: Object.fromEntries(entries), recoveredFile: null, recoveredReason: null }),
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
    pictures: memoryPictures(pictures, state),
    files: {
      saveText: async (file) => {
        if (state.cancelSave) return false;
        state.savedFiles.push(file);
        return true;
      },
      openText: async (options) => {
        state.openRequests.push(options);
        const answer = state.fileToOpen;
        if (answer instanceof Error) throw answer;
        if (answer !== null && new TextEncoder().encode(answer.text).length > options.maxBytes) {
          throw new BridgeError("refused", tooLargeMessage(options.maxBytes));
        }
        return answer;
      },
    },
    backups: {
      get durable() {
        return state.backupsDurable;
      },
      write: async (name, text) => {
        checkBackupName(name);
        if (state.failBackupWrite) throw state.failBackupWrite;
        state.backups.set(name, { text, modifiedAt: Date.now() });
      },
      list: async () => listBackups(state.backups),
      read: async (name) => readBackup(state.backups, name),
      remove: async (names) => {
        names.forEach(checkBackupName);
        names.forEach((name) => state.backups.delete(name));
      },
      openFolder: async () => void state.openedBackupFolder++,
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
  return { platform, entries, pictures, state };
}
