// The app's record database seen from outside, through the sqlite3 command-line tool:
// seeding it before a start and reading what a build committed.
import { spawnSync } from "node:child_process";
import type { DayLog, LogData } from "../core/records/foodLog";
import { decodeStoredText, encodeStoredText, recordFromRows } from "../e2e/support/storedRecords";

type Row = { key: string; value: string };

function sqlite<T>(file: string, sql: string): T[] {
  const out = spawnSync("sqlite3", ["-json", file], { input: sql, encoding: "utf8", maxBuffer: 512 * 1024 * 1024 });
  if (out.status !== 0) throw new Error(`sqlite3 failed: ${out.stderr}`);
  return out.stdout.trim() === "" ? [] : (JSON.parse(out.stdout) as T[]);
}

const quoted = (text: string) => `'${text.replaceAll("'", "''")}'`;

// A database as the store creates it, holding these texts.
export function writeDatabase(file: string, rows: Record<string, string>): void {
  const inserts = Object.entries(rows).map(([key, value]) => `INSERT INTO records VALUES(${quoted(key)}, ${quoted(value)});`);
  sqlite(file, ["CREATE TABLE records (key TEXT PRIMARY KEY, value TEXT NOT NULL);", "BEGIN;", ...inserts, "COMMIT;"].join("\n"));
}

// Records in the stored text form, `logData` as one record: the layout every build
// before day rows reads, and the one a build with day rows finds in an older database.
export function wholeRecordRows(records: Record<string, unknown>): Record<string, string> {
  return Object.fromEntries(Object.entries(records).map(([key, value]) => [key, encodeStoredText(value)]));
}

// The same records with `logData` as one row per day.
export function dayRows(records: Record<string, unknown>): Record<string, string> {
  const { logData, ...rest } = records as { logData: LogData };
  const days = Object.entries(logData).map(([day, log]) => [`logData/${day}`, encodeStoredText(log)]);
  return { ...wholeRecordRows(rest), ...Object.fromEntries(days) };
}

export interface StoredHistory {
  layout: string;
  days: number;
  mebibytes: number;
}

// How the food log is kept in the file, or null when it holds no history.
export function storedHistory(file: string): StoredHistory | null {
  const [perDay] = sqlite<{ rows: number; bytes: number | null }>(
    file,
    "SELECT count(*) AS rows, sum(length(value)) AS bytes FROM records WHERE key LIKE 'logData/%';",
  );
  if (perDay.rows > 0) return { layout: "one row per day", days: perDay.rows, mebibytes: (perDay.bytes ?? 0) / 2 ** 20 };
  const [whole] = sqlite<Row>(file, "SELECT key, value FROM records WHERE key = 'logData';");
  const days = whole ? Object.keys(decodeStoredText(whole.value, "logData") as LogData).length : 0;
  return days > 0 ? { layout: "one logData record", days, mebibytes: whole.value.length / 2 ** 20 } : null;
}

// Cheap to read while the app writes: changes whenever the day's meals may have.
export function dayFingerprint(file: string, day: string): string {
  return JSON.stringify(sqlite(file, `SELECT key, length(value) AS size FROM records WHERE key IN ('logData', 'logData/${day}');`));
}

// The meals committed for `day`, in either layout.
export function committedMeals(file: string, day: string): DayLog["meals"] {
  const rows = sqlite<Row>(file, `SELECT key, value FROM records WHERE key IN ('logData', 'logData/${day}');`);
  const logData = recordFromRows("logData", Object.fromEntries(rows.map((row) => [row.key, row.value]))) as LogData;
  return logData[day]?.meals ?? [];
}
