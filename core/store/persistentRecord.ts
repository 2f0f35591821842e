import { decodeRecord, storedRecordText } from "./codec";
import { readItem, writeItem } from "./kvStore";
import { scheduleWrite } from "./writeScheduler";

export type RecordUpdate<T> = T | ((previous: T) => T);

export interface RecordBinding<T> {
  readonly key: string;
  get(): T;
  set(update: RecordUpdate<T>): void;
  subscribe(listener: () => void): () => void;
}

export type RecordForm = "encoded" | "plain";

interface BindingOptions {
  // "plain" records are read with a plain JSON parse only and written as JSON text.
  form?: RecordForm;
  writeErrorMessage?: string;
}

function readInitial<T>(key: string, fallback: T, form: RecordForm): T {
  let text: string | null;
  try {
    text = readItem(key);
  } catch (error) {
    console.error(`Error reading from localStorage for key "${key}":`, error);
    return fallback;
  }
  if (!text) return fallback;
  let value: unknown;
  if (form === "plain") {
    try {
      value = JSON.parse(text);
    } catch (error) {
      console.error(`Error reading from localStorage for key "${key}":`, error);
      return fallback;
    }
  } else {
    value = decodeRecord(text);
  }
  return value === undefined || value === null ? fallback : (value as T);
}

function textFor(value: unknown, form: RecordForm): string | undefined {
  if (form === "encoded") return storedRecordText(value);
  const json = JSON.stringify(value);
  return json === undefined ? undefined : json;
}

// Binds a record to its key: the stored value (or the default) is held in memory as
// the single source of truth and written back whole, once at binding and on every change.
export function persistentRecord<T>(key: string, defaultValue: T, options: BindingOptions = {}): RecordBinding<T> {
  const form = options.form ?? "encoded";
  const writeError = options.writeErrorMessage ?? `Error writing to localStorage for key "${key}":`;
  let value = readInitial(key, defaultValue, form);
  const listeners = new Set<() => void>();

  const persist = () => {
    let text: string | undefined;
    try {
      text = textFor(value, form);
      if (text === undefined) return;
      // No retry: a refused write waits for the next change, which writes the whole record.
      writeItem(key, text).catch((error: unknown) => console.error(writeError, error));
    } catch (error) {
      console.error(writeError, error);
    }
  };

  scheduleWrite(key, persist);
  return {
    key,
    get: () => value,
    set(update) {
      const next = typeof update === "function" ? (update as (previous: T) => T)(value) : update;
      if (Object.is(next, value)) return;
      value = next;
      scheduleWrite(key, persist);
      listeners.forEach((listener) => listener());
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
