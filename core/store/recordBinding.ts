export type RecordUpdate<T> = T | ((previous: T) => T);

export interface RecordBinding<T> {
  readonly key: string;
  get(): T;
  set(update: RecordUpdate<T>): void;
  subscribe(listener: () => void): () => void;
}

// The in-memory value of a record and its readers; `onChange` persists what changed.
export function recordBinding<T>(key: string, initial: T, onChange: (previous: T, next: T) => void): RecordBinding<T> {
  let value = initial;
  const listeners = new Set<() => void>();
  return {
    key,
    get: () => value,
    set(update) {
      const next = typeof update === "function" ? (update as (previous: T) => T)(value) : update;
      if (Object.is(next, value)) return;
      const previous = value;
      value = next;
      onChange(previous, next);
      listeners.forEach((listener) => listener());
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
