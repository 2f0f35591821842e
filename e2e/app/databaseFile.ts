import { spawnSync } from "node:child_process";
import { encodeStoredText } from "../support/storedRecords";

// Writes a record into the closed app's database, encoded as the store keeps it.
export function writeRecord(databasePath: string, key: string, value: unknown): void {
  const quoted = (text: string) => `'${text.replaceAll("'", "''")}'`;
  const sql = `INSERT OR REPLACE INTO records(key, value) VALUES(${quoted(key)}, ${quoted(encodeStoredText(value))});`;
  const out = spawnSync("sqlite3", [databasePath, sql], { encoding: "utf8" });
  if (out.status !== 0) throw new Error(`sqlite3 failed: ${out.stderr}`);
}

// Every row the closed app's database holds, as stored.
export function readRows(databasePath: string): Record<string, string> {
  const out = spawnSync("sqlite3", ["-json", databasePath, "SELECT key, value FROM records;"], { encoding: "utf8", maxBuffer: 1024 * 1024 * 1024 });
  if (out.status !== 0) throw new Error(`sqlite3 failed: ${out.stderr}`);
  const rows = out.stdout.trim() === "" ? [] : (JSON.parse(out.stdout) as Array<{ key: string; value: string }>);
  return Object.fromEntries(rows.map((row) => [row.key, row.value]));
}
