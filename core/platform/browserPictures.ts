import { BridgeError } from "./commands";
import { blobToDataUrl, sha256Hex } from "./dataUrlParts";
import type { PicturePort } from "./platform";

const DATABASE = "fenruda-pictures";
const TABLE = "pictures";

interface StoredPicture {
  hash: string;
  blob: Blob;
}

function request<T>(call: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    call.onsuccess = () => resolve(call.result);
    call.onerror = () => reject(call.error ?? new Error("IndexedDB request failed"));
  });
}

function finished(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error ?? new Error("IndexedDB transaction failed"));
    transaction.onabort = () => reject(transaction.error ?? new Error("IndexedDB transaction aborted"));
  });
}

function openDatabase(factory: IDBFactory): Promise<IDBDatabase> {
  const opening = factory.open(DATABASE, 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(TABLE, { keyPath: "hash" });
  return request(opening);
}

// Plain-browser mode: localStorage is far too small for photos, so the bytes live in
// IndexedDB and are shown through object URLs (made once per picture and run).
export function browserPictures(factory: IDBFactory | undefined = globalThis.indexedDB): PicturePort {
  let database: Promise<IDBDatabase> | null = null;
  const shown = new Map<string, string>();
  const db = () => {
    if (!factory) return Promise.reject(new BridgeError("unavailable", "this browser keeps no pictures (no IndexedDB)"));
    database ??= openDatabase(factory);
    return database;
  };
  const read = async (hash: string): Promise<StoredPicture> => {
    const found = await request<StoredPicture | undefined>((await db()).transaction(TABLE).objectStore(TABLE).get(hash));
    if (!found) throw new BridgeError("store", `no picture ${hash}`);
    return found;
  };
  return {
    put: async ({ mime, bytes }) => {
      const hash = await sha256Hex(bytes);
      const transaction = (await db()).transaction(TABLE, "readwrite");
      transaction.objectStore(TABLE).put({ hash, blob: new Blob([bytes], { type: mime }) } satisfies StoredPicture);
      await finished(transaction);
      return hash;
    },
    remove: async (hashes) => {
      const transaction = (await db()).transaction(TABLE, "readwrite");
      for (const hash of hashes) transaction.objectStore(TABLE).delete(hash);
      await finished(transaction);
      for (const hash of hashes) {
        const url = shown.get(hash);
        if (url) URL.revokeObjectURL(url);
        shown.delete(hash);
      }
    },
    list: async () => (await request((await db()).transaction(TABLE).objectStore(TABLE).getAllKeys())).map(String),
    urlOf: async (hash) => {
      const known = shown.get(hash);
      if (known) return known;
      const url = URL.createObjectURL((await read(hash)).blob);
      shown.set(hash, url);
      return url;
    },
    dataUrlOf: async (hash) => blobToDataUrl((await read(hash)).blob),
  };
}
