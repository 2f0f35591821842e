// The store's rows as the tests see them: decoded here, independently of the app's own
// codec, so a fault there shows up as a wrong value instead of being mirrored.
//
// A row holds Base64 of the JSON text (one byte per character) or, when the JSON holds a
// character above U+00FF, the plain JSON text. Records kept by day have one row per day
// under "<record>/<day>"; a store written before that holds the whole record under its key.

export type StoredRows = Readonly<Record<string, string>>;

// Days without data have no row, so such a record with no rows at all is empty, not missing.
export const DAY_KEYED_RECORDS: ReadonlySet<string> = new Set([
  "logData",
  "mealPlan",
  "workoutLog",
  "sleepLog",
  "journal",
  "weightLog",
  "calendarEvents",
]);

// The keys of records kept whole, sorted: the rows of records kept by day (and their old
// whole-record rows) come and go with their days, so a check of "every record is stored"
// compares these.
export function recordsKeptWhole(keys: Iterable<string>): string[] {
  return [...keys].filter((key) => !DAY_KEYED_RECORDS.has(key.split("/")[0])).sort();
}

const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;
// eslint-disable-next-line no-control-regex -- U+0000 belongs to the range being tested
const LATIN1_ONLY = /^[\u0000-\u00ff]*$/;

// The text the app would store for the value; used to seed stores.
export function encodeStoredText(value: unknown): string {
  const json = JSON.stringify(value);
  return LATIN1_ONLY.test(json) ? Buffer.from(json, "latin1").toString("base64") : json;
}

export function decodeStoredText(text: string, key = "a row"): unknown {
  if (BASE64.test(text)) {
    try {
      return JSON.parse(Buffer.from(text, "base64").toString("latin1"));
    } catch {
      // Plain JSON such as `1234` is valid Base64 too; try it as JSON below.
    }
  }
  try {
    return JSON.parse(text);
  } catch {
    throw new Error(`${key} is neither Base64 of JSON nor JSON: ${JSON.stringify(text.slice(0, 80))}`);
  }
}

// The record as the app sees it: the whole-record row if there is one, with the rows kept
// per member ("<record>/<member>") over it, as those are the newer. Null when the store
// has nothing for a record that is not kept by day.
export function recordFromRows(key: string, rows: StoredRows): unknown {
  const prefix = `${key}/`;
  const memberRows = Object.entries(rows).filter(([rowKey]) => rowKey.startsWith(prefix));
  const whole = rows[key] === undefined ? undefined : decodeStoredText(rows[key], key);
  if (memberRows.length === 0 && !DAY_KEYED_RECORDS.has(key)) return whole ?? null;
  if (whole !== undefined && (typeof whole !== "object" || whole === null || Array.isArray(whole))) {
    throw new Error(`${key} has rows per member but its whole-record row is not an object`);
  }
  const members: Record<string, unknown> = { ...(whole as Record<string, unknown> | undefined) };
  for (const [rowKey, text] of memberRows.sort(([a], [b]) => a.localeCompare(b))) {
    members[rowKey.slice(prefix.length)] = decodeStoredText(text, rowKey);
  }
  return members;
}
