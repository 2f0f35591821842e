import { readNumber } from "./readNumber";

// How one record is kept: its default, the reader that turns whatever was stored into a
// well-formed value, and whether it is kept one row per day.
export interface RecordSpec<T> {
  defaultValue: () => T;
  // Called with the stored value (never null or undefined). Keeps fields it does not
  // know, so data written by other versions survives a rewrite.
  read: (stored: unknown) => T;
  byDay?: boolean;
}

export type Fields = Record<string, unknown>;

export function isFields(value: unknown): value is Fields {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// An object record: the stored object with `normalise` applied, or the default when
// something else was stored.
export function objectReader<T>(defaultValue: () => T, normalise: (stored: Fields) => T): (stored: unknown) => T {
  return (stored) => (isFields(stored) ? normalise(stored) : defaultValue());
}

// A list record: entries that are not objects cannot be shown and are dropped.
export function listReader<T>(normaliseEntry: (entry: Fields) => T): (stored: unknown) => T[] {
  return (stored) => (Array.isArray(stored) ? stored.filter(isFields).map(normaliseEntry) : []);
}

// A record kept by day: members whose value `normaliseDay` cannot read are dropped.
export function dayReader<D>(normaliseDay: (day: unknown) => D | undefined): (stored: unknown) => Record<string, D> {
  return (stored) => {
    const days: Record<string, D> = {};
    if (!isFields(stored)) return days;
    for (const [day, value] of Object.entries(stored)) {
      const read = normaliseDay(value);
      if (read !== undefined) days[day] = read;
    }
    return days;
  };
}

// A stored number as a number: typed text is converted once here; missing or
// unreadable gives undefined, so no record holds NaN, Infinity or null for a number.
export const optionalNumber = (value: unknown) => readNumber(value, "orUndefined");

export const textOr = (value: unknown, fallback: string) => (typeof value === "string" ? value : fallback);
export const booleanOr = (value: unknown, fallback: boolean) => (typeof value === "boolean" ? value : fallback);
export const optionalText = (value: unknown) => (typeof value === "string" ? value : undefined);
export const optionalBoolean = (value: unknown) => (typeof value === "boolean" ? value : undefined);
