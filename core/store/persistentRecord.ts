import { decodeRecord, storedRecordText } from "./codec";
import { readItem } from "./kvStore";
import { recordBinding, type RecordBinding } from "./recordBinding";
import { scheduleWrite } from "./writeScheduler";

export type { RecordBinding, RecordUpdate } from "./recordBinding";

export type RecordForm = "encoded" | "plain";

export interface BindingOptions<T> {
  // "plain" records are read with a plain JSON parse only and written as JSON text.
  form?: RecordForm;
  writeErrorMessage?: string;
  // Turns what was stored into a well-formed value; the default is used when absent.
  read?: (stored: unknown) => T;
}

type StoredValue = { found: false } | { found: true; value: unknown };

function readStored(key: string, form: RecordForm): StoredValue {
  let text: string | null;
  try {
    text = readItem(key);
  } catch (error) {
    console.error(`Error reading from localStorage for key "${key}":`, error);
    return { found: false };
  }
  if (!text) return { found: false };
  if (form === "encoded") return { found: true, value: decodeRecord(text) };
  try {
    return { found: true, value: JSON.parse(text) };
  } catch (error) {
    console.error(`Error reading from localStorage for key "${key}":`, error);
    return { found: true, value: undefined };
  }
}

function textFor(value: unknown, form: RecordForm): string | undefined {
  if (form === "encoded") return storedRecordText(value);
  return JSON.stringify(value);
}

// A stored null or an unreadable text counts as absent.
export function valueOrDefault<T>(value: unknown, defaultValue: T, read?: (stored: unknown) => T): T {
  if (value === undefined || value === null) return defaultValue;
  return read ? read(value) : (value as T);
}

// Binds a record kept whole under one key: the stored value (or the default) is held in
// memory as the single source of truth and written back whole on every change. A key
// that is missing is written at once; an unreadable text is left as it is until the
// next change replaces it.
export function persistentRecord<T>(key: string, defaultValue: T, options: BindingOptions<T> = {}): RecordBinding<T> {
  const form = options.form ?? "encoded";
  const writeError = options.writeErrorMessage ?? `Error writing to localStorage for key "${key}":`;
  const stored = readStored(key, form);
  // A refused write is tried again by the scheduler, with the whole record as it is then.
  const failed = (error: unknown) => console.error(writeError, error);
  const write = {
    collect(changes: { set: Record<string, string> }) {
      const text = textFor(binding.get(), form);
      if (text !== undefined) changes.set[key] = text;
      return failed;
    },
  };
  const binding = recordBinding(key, stored.found ? valueOrDefault(stored.value, defaultValue, options.read) : defaultValue, () =>
    scheduleWrite(key, write),
  );
  if (!stored.found) scheduleWrite(key, write);
  return binding;
}
