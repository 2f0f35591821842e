import { inlinePictures } from "../../../core/pictures";
import { todayKey } from "../../../core/store/dates";
import { BACKUP_RECORD_KEYS, BACKUP_VERSION, type BackupRecords } from "./backupMembers";
import { currentBackupRecords } from "./backupRecordsOperations";

export { BACKUP_RECORD_KEYS, BACKUP_VERSION, type BackupRecordKey, type BackupRecords } from "./backupMembers";

export function backupFileName(today: string = todayKey()): string {
  return `fenruda_backup_${today}.json`;
}

// The backup text of these records, in the file's order, with every picture inlined so
// the file stands alone. Rejects when a stored picture cannot be read.
export async function backupTextOf(records: BackupRecords, now: Date): Promise<string> {
  const inlined = await inlinePictures(records);
  const document: Record<string, unknown> = { version: BACKUP_VERSION, exportedAt: now.toISOString() };
  for (const key of BACKUP_RECORD_KEYS) if (key in inlined) document[key] = inlined[key];
  return JSON.stringify(document, null, 2);
}

// The whole backup of the records as they are held now.
export function buildBackupText(now: Date): Promise<string> {
  return backupTextOf(currentBackupRecords(BACKUP_RECORD_KEYS), now);
}
