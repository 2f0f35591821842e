import type { BackupFileInfo } from "../../../core/platform";

// Copies of the records taken just before an import or a restore replaced them.
export const SAFETY_COPY_PREFIX = "fenruda-before-import-";
export const SAFETY_COPIES_KEPT = 5;

const pad = (n: number) => String(n).padStart(2, "0");

// "fenruda-before-import-2025-03-05T14-07-09.json" in local time; a name already taken
// (two copies within one second) gets "-2", "-3", ... so no copy overwrites another.
export function safetyCopyName(now: Date, taken: ReadonlySet<string> = new Set()): string {
  const stamp = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}T${pad(now.getHours())}-${pad(now.getMinutes())}-${pad(now.getSeconds())}`;
  let name = `${SAFETY_COPY_PREFIX}${stamp}.json`;
  for (let n = 2; taken.has(name); n++) name = `${SAFETY_COPY_PREFIX}${stamp}-${n}.json`;
  return name;
}

export const isSafetyCopy = (file: BackupFileInfo) => file.name.startsWith(SAFETY_COPY_PREFIX);

// The safety copies among the backup folder's files (listed newest first), newest first.
export function safetyCopiesIn(files: readonly BackupFileInfo[]): BackupFileInfo[] {
  return files.filter(isSafetyCopy).sort((a, b) => b.modifiedAt - a.modifiedAt);
}

// The names beyond the newest five.
export function safetyCopiesToRemove(files: readonly BackupFileInfo[]): string[] {
  return safetyCopiesIn(files)
    .slice(SAFETY_COPIES_KEPT)
    .map((file) => file.name);
}

// "12.4 KB", "3.1 MB".
export function backupSizeText(bytes: number): string {
  if (bytes < 1024 * 1024) return `${Math.max(0.1, bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
}
