import { readNumber } from "../numbers/readNumber";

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

// A list record: entries that are not objects cannot be shown and are dropped. The
// index is the entry's position among the kept ones.
export function listReader<T>(normaliseEntry: (entry: Fields, index: number) => T): (stored: unknown) => T[] {
  return (stored) => (Array.isArray(stored) ? stored.filter(isFields).map(normaliseEntry) : []);
}

// A record that maps names (days, challenge ids) to members: members whose value
// `normaliseMember` cannot read are dropped.
export function mapReader<D>(normaliseMember: (member: unknown) => D | undefined): (stored: unknown) => Record<string, D> {
  return (stored) => {
    const members: Record<string, D> = {};
    if (!isFields(stored)) return members;
    for (const [name, value] of Object.entries(stored)) {
      const read = normaliseMember(value);
      if (read !== undefined) members[name] = read;
    }
    return members;
  };
}

// A record kept by day: members whose value `normaliseDay` cannot read are dropped.
export function dayReader<D>(normaliseDay: (day: unknown) => D | undefined): (stored: unknown) => Record<string, D> {
  return mapReader(normaliseDay);
}

// The stored object with `fields` laid over it. A field that reads as undefined is left
// out, so a missing or unreadable field stays missing instead of becoming a member that
// Object.keys would still list.
export function withFields<F extends object>(stored: Fields, fields: F): Fields & F {
  const merged: Fields = { ...stored, ...fields };
  for (const [name, value] of Object.entries(merged)) if (value === undefined) delete merged[name];
  return merged as Fields & F;
}

// A stored number as a number: typed text is converted once here; missing or
// unreadable gives undefined, so no record holds NaN, Infinity or null for a number.
export const optionalNumber = (value: unknown) => readNumber(value, "orUndefined");

export const textOr = (value: unknown, fallback: string) => (typeof value === "string" ? value : fallback);
export const booleanOr = (value: unknown, fallback: boolean) => (typeof value === "boolean" ? value : fallback);
export const optionalText = (value: unknown) => (typeof value === "string" ? value : undefined);
export const optionalBoolean = (value: unknown) => (typeof value === "boolean" ? value : undefined);
export const textOrNull = (value: unknown) => (typeof value === "string" ? value : null);
export const optionalTextOrNull = (value: unknown) => (value === null ? null : optionalText(value));

// For fields every writer writes: the reader still copes with a record that lacks one.
export const numberOr = (value: unknown, fallback: number) => optionalNumber(value) ?? fallback;

// The text members of a list; anything else in it cannot be a name or a key.
export const optionalTextList = (value: unknown) => (Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : undefined);

// An identifier kept as text; a number written by another version is kept as its text.
export function textIdOr(value: unknown, fallback: string): string {
  if (typeof value === "string" && value !== "") return value;
  return typeof value === "number" && Number.isFinite(value) ? String(value) : fallback;
}

// The latest valid time for Date, in ms either side of 1970.
const LAST_DATE_MS = 8.64e15;

// A moment kept as ISO 8601 text; one kept as milliseconds is converted once.
export function optionalMoment(value: unknown): string | null | undefined {
  if (typeof value === "string" || value === null) return value;
  if (typeof value !== "number" || !Number.isFinite(value) || Math.abs(value) > LAST_DATE_MS) return undefined;
  return new Date(value).toISOString();
}
