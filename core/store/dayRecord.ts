import type { StoreChanges } from "../platform";
import { decodeRecord, storedRecordText } from "./codec";
import { readItem, readItemsUnder } from "./kvStore";
import { valueOrDefault } from "./persistentRecord";
import { recordBinding, type RecordBinding } from "./recordBinding";
import { scheduleWrite } from "./writeScheduler";

type Members = Record<string, unknown>;

// Where one member (a day) of a record kept by day is stored.
export const dayRowKey = (key: string, member: string) => `${key}/${member}`;

function isMembers(value: unknown): value is Members {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// The rows of the record, assembled; an unreadable row is left in the store untouched.
function readRows(key: string): Members {
  const members: Members = {};
  for (const [member, text] of readItemsUnder(dayRowKey(key, ""))) {
    const value = text ? decodeRecord(text) : undefined;
    if (value === undefined) console.error(`Error reading from localStorage for key "${dayRowKey(key, member)}":`, "unreadable");
    else members[member] = value;
  }
  return members;
}

// A store written before records were kept by day holds the whole record under its key.
function readWholeRecord(key: string): Members | null {
  const text = readItem(key);
  if (!text) return null;
  const value = decodeRecord(text);
  if (isMembers(value)) return value;
  console.error(`Error reading from localStorage for key "${key}":`, "not a record kept by day");
  return null;
}

// Binds a record whose members are days ("YYYY-MM-DD"): each day is one stored row, so a
// change writes only the days it touched. Readers still see the whole record.
export function dayRecord<T extends Members>(key: string, defaultValue: T, read?: (stored: unknown) => T): RecordBinding<T> {
  const dirty = new Set<string>();
  const rows = readRows(key);
  const whole = readWholeRecord(key);
  let moveWholeRecord = false;
  if (whole) {
    // Rows, when both exist, are the newer.
    for (const [member, value] of Object.entries(whole)) {
      if (!(member in rows)) {
        rows[member] = value;
        dirty.add(member);
      }
    }
    moveWholeRecord = true;
  }
  const write = {
    collect(changes: StoreChanges) {
      const value = binding.get();
      for (const member of dirty) {
        const rowKey = dayRowKey(key, member);
        const text = value[member] === undefined ? null : storedRecordText(value[member]);
        if (text === null) changes.remove.push(rowKey);
        else if (text !== undefined) changes.set[rowKey] = text;
      }
      const committed = [...dirty];
      dirty.clear();
      // The old whole-record row goes in the same transaction that writes its days.
      const movesWholeRecord = moveWholeRecord;
      if (movesWholeRecord) changes.remove.push(key);
      moveWholeRecord = false;
      return (error: unknown) => {
        console.error(`Error writing to localStorage for key "${key}":`, error);
        // Nothing is lost: the days of a failed commit go with the next one.
        committed.forEach((member) => dirty.add(member));
        if (movesWholeRecord) moveWholeRecord = true;
      };
    },
  };
  const initial = Object.keys(rows).length === 0 ? defaultValue : valueOrDefault<T>(rows, defaultValue, read);
  const binding = recordBinding<T>(key, initial, (previous, next) => {
    for (const member of Object.keys(next)) if (!Object.is(previous[member], next[member])) dirty.add(member);
    for (const member of Object.keys(previous)) if (!Object.hasOwn(next, member)) dirty.add(member);
    if (dirty.size > 0 || moveWholeRecord) scheduleWrite(key, write);
  });
  if (moveWholeRecord) scheduleWrite(key, write);
  return binding;
}
