import { platform } from "../platform";
import { rootRecord } from "../store/rootRecords";
import { flushPendingWrites } from "../store/writeScheduler";
import { picturesIn, replacePicturesOf, type RecordEntries } from "./pictureFields";
import { hashOf } from "./pictureRef";
import { recentlyStored, storePicture } from "./pictureStore";

const PICTURE_RECORDS = ["progressPhotos", "profile", "customMeals"] as const;

function pictureRecords(): RecordEntries {
  return Object.fromEntries(PICTURE_RECORDS.map((key) => [key, rootRecord(key).get()]));
}

// Friend cards keep their picture one level down, in each card's profile.
function friendPictures(): string[] {
  return rootRecord("friends")
    .get()
    .flatMap((card) => card.profile.profilePicture ?? []);
}

// Removing megabytes keeps the host busy for a moment: the change that freed the bytes
// is drawn first.
const SETTLE_MS = 250;

// Drops the bytes of every stored picture that no record refers to any more. Call it
// after a picture was deleted or replaced. Pending record writes land first, so bytes
// go only once no stored record names them; a picture stored a moment ago whose record
// is still being written is kept.
export async function releaseUnusedPictures(): Promise<void> {
  await new Promise((settled) => setTimeout(settled, SETTLE_MS));
  try {
    flushPendingWrites();
    await platform().flush();
    const referenced = new Set([...picturesIn(pictureRecords()), ...friendPictures()].flatMap((text) => hashOf(text) ?? []));
    const unused = (await platform().pictures.list()).filter((hash) => !referenced.has(hash) && !recentlyStored(hash));
    if (unused.length > 0) await platform().pictures.remove(unused);
  } catch (error) {
    // The bytes stay; the next release tries again.
    console.error("Failed to release unused pictures:", error);
  }
}

// Stores every picture a record still holds inline (a data URL, as written by earlier
// versions) and points the record at it. A picture that cannot be stored stays inline;
// nothing is lost. A second run finds nothing left to do. A start task: never rejects.
export async function migrateInlinePictures(): Promise<void> {
  for (const key of PICTURE_RECORDS) {
    try {
      await migrateRecord(key);
    } catch (error) {
      console.error(`Failed to move the pictures of "${key}" out of the record:`, error);
    }
  }
}

async function migrateRecord<K extends (typeof PICTURE_RECORDS)[number]>(key: K): Promise<void> {
  const stored = new Map<string, string>();
  for (const text of picturesIn({ [key]: rootRecord(key).get() })) {
    if (!text.startsWith("data:") || stored.has(text)) continue;
    try {
      stored.set(text, await storePicture(text));
    } catch (error) {
      console.error(`Failed to move a picture of "${key}" out of the record; it stays inline:`, error);
    }
  }
  if (stored.size === 0) return;
  // Applied to the record as it is now: a change made meanwhile is kept.
  rootRecord(key).set((value) => replacePicturesOf(key, value, (text) => stored.get(text) ?? text));
}
