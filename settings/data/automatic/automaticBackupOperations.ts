import { refused, type Outcome } from "../../../core/notifications/outcome";
import { platform } from "../../../core/platform";
import { recordKeys } from "../../../core/records/schema";
import { dayKey } from "../../../core/store/dates";
import { rootRecord } from "../../../core/store/rootRecords";
import { buildBackupText } from "../backup/backupDocument";
import { automaticBackupName, backupsToRemove } from "./backupRotation";

export const backupFailedMessage = (message: string) => `Automatic backup failed: ${message}`;
export const rotationFailedMessage = (message: string) => `Automatic backup saved, but older copies could not be removed: ${message}`;

const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

// Calls `onChange` after any change of any record.
export function watchAllRecords(onChange: () => void): () => void {
  const stops = recordKeys.map((key) => rootRecord(key).subscribe(onChange));
  return () => stops.forEach((stop) => stop());
}

const writtenListeners = new Set<() => void>();

// Lets a view showing the last copy follow a copy written while it is open.
export function onAutomaticBackupWritten(listener: () => void): () => void {
  writtenListeners.add(listener);
  return () => writtenListeners.delete(listener);
}

// Today's copy, unless the folder holds one already; then the copies the rotation no
// longer needs are removed. Only after the write succeeded: a failed write (a full disk)
// must never cost the user an older good copy. Null when all went well or nothing was due.
export async function makeAutomaticBackup(now: Date): Promise<Outcome | null> {
  const backups = platform().backups;
  const today = dayKey(now);
  const name = automaticBackupName(today);
  let names: string[];
  try {
    names = (await backups.list()).map((file) => file.name);
    if (names.includes(name)) return null;
    const text = await buildBackupText(now);
    // Building the text and handing it to the host each hold the page for a while
    // with years of history: in two tasks, so the page can draw in between.
    await nextTask();
    await backups.write(name, text);
  } catch (error) {
    console.error("Failed to write the automatic backup:", error);
    return refused(backupFailedMessage(messageOf(error)));
  }
  writtenListeners.forEach((listener) => listener());
  const unneeded = backupsToRemove([...names, name], today);
  if (unneeded.length === 0) return null;
  try {
    await backups.remove(unneeded);
  } catch (error) {
    console.error("Failed to remove old automatic backups:", error);
    return refused(rotationFailedMessage(messageOf(error)));
  }
  return null;
}
