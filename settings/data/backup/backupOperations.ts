// Export, the cloud copy, import, and the copies kept before an import replaces records.
import type { ToastAction } from "../../../core/notifications/messages";
import { refused, showOutcome, succeeded, withAction, type Outcome } from "../../../core/notifications/outcome";
import { platform, type BackupFileInfo } from "../../../core/platform";
import { dayKey } from "../../../core/store/dates";
import { copyText } from "../../../core/ui/copyText";
import { backupFileName, backupTextOf, buildBackupText } from "./backupDocument";
import { checkBackupText } from "./backupFile";
import type { BackupRecordKey, BackupRecords } from "./backupMembers";
import { currentBackupRecords, replaceBackupRecords, setBackupRecords, storeBackupPictures } from "./backupRecordsOperations";
import { safetyCopiesIn, safetyCopiesToRemove, safetyCopyName } from "./safetyCopies";

// The most the system's file dialogs read. Photos travel inline, so they make up most of
// a backup: years of logs with a hundred photos of the largest size kept (2 MiB) fit.
export const BACKUP_MAX_BYTES = 512 * 1024 * 1024;

export const IMPORT_CONFIRMATION =
  "Are you sure you want to import this data? This will overwrite your current data in this browser. Importing from an untrusted source can be a security risk.";
export const RESTORE_CONFIRMATION = "Are you sure you want to restore this copy? This will overwrite your current data.";

export type Confirm = (message: string) => boolean | Promise<boolean>;

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

// Null when the person cancelled the save dialog: nothing to tell then.
export async function exportBackup(now = new Date()): Promise<Outcome | null> {
  try {
    const text = await buildBackupText(now);
    const saved = await platform().files.saveText({ suggestedName: backupFileName(dayKey(now)), mimeType: "text/json", text });
    return saved ? succeeded("Data export started!") : null;
  } catch (error) {
    console.error("Failed to export the data:", error);
    return refused(`Export failed: ${messageOf(error)}`);
  }
}

export type CloudService = "dropbox" | "googleDrive";

const CLOUD_PAGES: Record<CloudService, { url: string; copied: string }> = {
  dropbox: { url: "https://www.dropbox.com/home", copied: "Data copied! Create a new file in Dropbox and paste to save." },
  googleDrive: { url: "https://docs.google.com/document/create", copied: "Data copied! Paste into the new Google Doc to save." },
};

// The backup text on the clipboard, then the service's page in the browser; nothing
// opens when the copy failed.
export async function copyBackupForCloud(service: CloudService, now = new Date()): Promise<Outcome> {
  const page = CLOUD_PAGES[service];
  let text: string;
  try {
    text = await buildBackupText(now);
  } catch (error) {
    console.error("Failed to build the backup:", error);
    return refused(`Export failed: ${messageOf(error)}`);
  }
  try {
    await copyText(text);
  } catch (error) {
    console.error("Fallback copy failed", error);
    return refused("Could not copy data. Please use the manual Export button instead.");
  }
  try {
    await platform().openExternal(page.url);
  } catch (error) {
    // The data is on the clipboard all the same.
    console.error("Failed to open the cloud page:", error);
    return refused(`Data copied, but the page could not be opened: ${messageOf(error)}`);
  }
  return succeeded(page.copied);
}

// The safety copies in the backup folder, newest first.
export async function listSafetyCopies(): Promise<BackupFileInfo[]> {
  return safetyCopiesIn(await platform().backups.list());
}

// Keeps the newest copies; a copy that cannot be removed waits for the next rotation.
async function rotateSafetyCopies(): Promise<void> {
  try {
    const extra = safetyCopiesToRemove(await platform().backups.list());
    if (extra.length > 0) await platform().backups.remove(extra);
  } catch (error) {
    console.error("Failed to remove old copies taken before an import:", error);
  }
}

// Writes a copy of the records the backup is about to replace, then replaces them.
// Nothing changes when the copy cannot be written. The pictures are stored first, so the
// copy is taken as late as it can be: a change made meanwhile is in it. Answers the
// copy's name.
async function replaceKeepingCopy(records: BackupRecords, now: Date): Promise<string> {
  const prepared = await storeBackupPictures(records);
  let name: string;
  try {
    const keys = Object.keys(records) as BackupRecordKey[];
    const text = await backupTextOf(currentBackupRecords(keys), now);
    const taken = await platform()
      .backups.list()
      .then((files) => new Set(files.map((file) => file.name)))
      .catch(() => new Set<string>());
    name = safetyCopyName(now, taken);
    await platform().backups.write(name, text);
  } catch (error) {
    throw new Error(`Could not keep a copy of your current data: ${messageOf(error)}`, { cause: error });
  }
  setBackupRecords(prepared);
  await rotateSafetyCopies();
  return name;
}

// The button that puts back what the copy holds; no new copy is taken for that.
function undoAction(name: string, done: string): ToastAction {
  return { label: "Undo", run: () => void undoReplace(name, done).then(showOutcome) };
}

async function readCopy(name: string): Promise<BackupRecords> {
  const checked = checkBackupText(await platform().backups.read(name));
  if ("refusal" in checked) throw new Error(checked.refusal);
  return checked.records;
}

export async function undoReplace(name: string, done: string): Promise<Outcome> {
  try {
    await replaceBackupRecords(await readCopy(name));
    return succeeded(done);
  } catch (error) {
    console.error("Undo failed:", error);
    return refused(`Undo failed: ${messageOf(error)}`);
  }
}

// Null when no file was chosen or the person declined: nothing to tell then. The same
// file chosen again runs again (each open is a new dialog).
export async function importBackup(confirm: Confirm, now = () => new Date()): Promise<Outcome | null> {
  try {
    const file = await platform().files.openText({ extensions: [".json"], maxBytes: BACKUP_MAX_BYTES });
    if (file === null) return null;
    const checked = checkBackupText(file.text);
    if ("refusal" in checked) throw new Error(checked.refusal);
    if (!(await confirm(IMPORT_CONFIRMATION))) return null;
    const copy = await replaceKeepingCopy(checked.records, now());
    return withAction(succeeded("Data successfully imported!"), undoAction(copy, "Import undone."));
  } catch (error) {
    console.error("Import failed:", error);
    return refused(`Import failed: ${messageOf(error)}`);
  }
}

// Puts a safety copy back, keeping a copy of the present records first so the restore
// can be undone too. Null when the person declined.
export async function restoreSafetyCopy(name: string, confirm: Confirm, now = () => new Date()): Promise<Outcome | null> {
  try {
    const records = await readCopy(name);
    if (!(await confirm(RESTORE_CONFIRMATION))) return null;
    const copy = await replaceKeepingCopy(records, now());
    return withAction(succeeded("Data successfully restored!"), undoAction(copy, "Restore undone."));
  } catch (error) {
    console.error("Restore failed:", error);
    return refused(`Restore failed: ${messageOf(error)}`);
  }
}
