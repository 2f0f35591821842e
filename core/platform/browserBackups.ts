import { BridgeError } from "./commands";
import type { BackupFileInfo, BackupPort } from "./platform";

// A plain file name in the backup folder: no separators and no leading dot, so a
// name can never reach outside the folder or hide in it. The host checks the same.
export const BACKUP_NAME_PATTERN = /^[A-Za-z0-9][A-Za-z0-9._-]{0,99}\.json$/;

export function checkBackupName(name: string): void {
  if (typeof name !== "string" || !BACKUP_NAME_PATTERN.test(name)) {
    throw new BridgeError("refused", `"${String(name)}" is not a backup file name.`);
  }
}

export interface StoredBackup {
  text: string;
  modifiedAt: number;
}

// Newest first; copies written within the same millisecond fall back to their names,
// which carry their dates.
export function listBackups(files: ReadonlyMap<string, StoredBackup>): BackupFileInfo[] {
  const encoder = new TextEncoder();
  return [...files]
    .map(([name, file]) => ({ name, bytes: encoder.encode(file.text).length, modifiedAt: file.modifiedAt }))
    .sort((a, b) => b.modifiedAt - a.modifiedAt || (a.name < b.name ? 1 : a.name > b.name ? -1 : 0));
}

export function readBackup(files: ReadonlyMap<string, StoredBackup>, name: string): string {
  checkBackupName(name);
  const found = files.get(name);
  if (found === undefined) throw new BridgeError("refused", `There is no backup named "${name}".`);
  return found.text;
}

// A plain browser has no folder of its own: the copies live for the session only.
export function browserBackups(now: () => number = Date.now): BackupPort {
  const files = new Map<string, StoredBackup>();
  return {
    durable: false,
    write: async (name, text) => {
      checkBackupName(name);
      files.set(name, { text, modifiedAt: now() });
    },
    list: async () => listBackups(files),
    read: async (name) => readBackup(files, name),
    remove: async (names) => {
      names.forEach(checkBackupName);
      names.forEach((name) => files.delete(name));
    },
    openFolder: async () => {
      throw new BridgeError("unavailable", "Backups are kept in a folder only by the desktop app.");
    },
  };
}
