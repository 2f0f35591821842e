// Reads and replaces the records a backup carries.
import { extractPictures, releaseUnusedPictures } from "../../../core/pictures";
import { recordSpec, type Records } from "../../../core/records/schema";
import { rootRecord } from "../../../core/store/rootRecords";
import { BACKUP_RECORD_KEYS, type BackupRecordKey, type BackupRecords } from "./backupMembers";

export function currentBackupRecords(keys: readonly BackupRecordKey[]): BackupRecords {
  const records: BackupRecords = {};
  for (const key of keys) records[key] = rootRecord(key).get();
  return records;
}

// A record as the views need it: the active plan may be null (no plan), everything
// else goes through its reader.
function setMember<K extends BackupRecordKey>(key: K, value: unknown): void {
  const read = value === null ? null : recordSpec(key).read(value);
  rootRecord(key).set(read as Records[K]);
}

// A checked backup's records made ready to set: their pictures stored, so a picture that
// cannot be stored refuses the whole backup before anything changes (rejects with a user
// text). The long part of an import; nothing is set yet.
export function storeBackupPictures(records: BackupRecords): Promise<BackupRecords> {
  return extractPictures(records);
}

// Puts prepared records in place of the current ones; records the backup lacks are kept.
// Every record is set in the same task, so they land in the store in one commit.
export function setBackupRecords(prepared: BackupRecords): void {
  for (const key of BACKUP_RECORD_KEYS) if (key in prepared) setMember(key, prepared[key]);
  // The pictures only the replaced records named go once the new ones are stored.
  releaseUnusedPictures().catch((error: unknown) => console.error("Failed to release unused pictures:", error));
}

export async function replaceBackupRecords(records: BackupRecords): Promise<void> {
  setBackupRecords(await storeBackupPictures(records));
}
