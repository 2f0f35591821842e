// Records by key, as the store and backups hold them.
export type RecordEntries = Record<string, unknown>;

type Fields = Record<string, unknown>;
const isFields = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);

// Where the records hold pictures: every progress photo's `url`, the profile's
// `profilePicture`, every recipe's `imageUrl`.
const PLACES: ReadonlyArray<{ key: string; field: string; list: boolean }> = [
  { key: "progressPhotos", field: "url", list: true },
  { key: "profile", field: "profilePicture", list: false },
  { key: "customMeals", field: "imageUrl", list: true },
];

export const PICTURE_RECORD_KEYS = PLACES.map((place) => place.key);

const pictureOf = (item: unknown, field: string): string | null =>
  isFields(item) && typeof item[field] === "string" && item[field] !== "" ? item[field] : null;

// Every picture text (data URL, reference or plain URL) the records hold.
export function picturesIn(records: RecordEntries): string[] {
  return PLACES.flatMap(({ key, field, list }) => {
    const value = records[key];
    const items = list ? (Array.isArray(value) ? value : []) : [value];
    return items.flatMap((item) => pictureOf(item, field) ?? []);
  });
}

function replaceIn(item: unknown, field: string, change: (text: string) => string): unknown {
  const text = pictureOf(item, field);
  if (text === null) return item;
  const next = change(text);
  return next === text ? item : { ...(item as Fields), [field]: next };
}

// One record with its picture texts replaced; the same object when nothing changed,
// so an unchanged record is not written again.
export function replacePicturesOf<T>(key: string, value: T, change: (text: string) => string): T {
  const place = PLACES.find((candidate) => candidate.key === key);
  if (!place) return value;
  if (!place.list) return replaceIn(value, place.field, change) as T;
  if (!Array.isArray(value)) return value;
  const items = value.map((item: unknown) => replaceIn(item, place.field, change));
  return items.every((item, i) => item === value[i]) ? value : (items as T);
}

// The records with every picture text replaced by `change`'s answer. Pictures are
// handled one at a time (each can be megabytes), each distinct text once.
export async function mapPictures(records: RecordEntries, change: (text: string) => Promise<string>): Promise<RecordEntries> {
  const answers = new Map<string, string>();
  for (const text of picturesIn(records)) if (!answers.has(text)) answers.set(text, await change(text));
  const result: RecordEntries = { ...records };
  for (const key of PICTURE_RECORD_KEYS) {
    if (key in records) result[key] = replacePicturesOf(key, records[key], (text) => answers.get(text) ?? text);
  }
  return result;
}
