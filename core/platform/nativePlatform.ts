import type { Platform } from "./platform";
import { exposeToAutomation, NativeBridge, type MessageHandler } from "./nativeBridge";
import { nativePictures } from "./nativePictures";

export function createNativePlatform(handler: MessageHandler): Platform {
  const bridge = new NativeBridge(handler);
  exposeToAutomation(bridge);
  return {
    kind: "native",
    store: {
      load: () => bridge.send("store.load", {}),
      commit: async (changes) => void (await bridge.send("store.commit", changes)),
      clear: async () => void (await bridge.send("store.clear", {})),
    },
    secrets: {
      get: (provider) => bridge.send("secret.get", { provider }),
      set: async (provider, value) => void (await bridge.send("secret.set", { provider, value })),
    },
    pictures: nativePictures(bridge),
    files: {
      saveText: async (file) => (await bridge.send("file.save", file)).saved,
      openText: (options) => bridge.send("file.open", options),
    },
    backups: {
      durable: true,
      write: async (name, text) => void (await bridge.send("backup.write", { name, text })),
      list: async () => (await bridge.send("backup.list", {})).files,
      read: async (name) => (await bridge.send("backup.read", { name })).text,
      remove: async (names) => void (await bridge.send("backup.remove", { names })),
      openFolder: async () => void (await bridge.send("backup.openFolder", {})),
    },
    openExternal: async (url) => void (await bridge.send("link.open", { url })),
    greet: (name) => bridge.send("greet", { name }),
    http: (request) => bridge.send("http.request", request),
    notify: async (title, body) => void (await bridge.send("notify.show", { title, body })),
    flush: () => bridge.flush(),
  };
}
