import { mapPictures, type RecordEntries } from "./pictureFields";
import { isPictureRef } from "./pictureRef";
import { pictureDataUrl, storePicture } from "./pictureStore";

export type { RecordEntries } from "./pictureFields";

// References replaced by data URLs, for a backup that must stand alone.
export function inlinePictures(records: RecordEntries): Promise<RecordEntries> {
  return mapPictures(records, (text) => (isPictureRef(text) ? pictureDataUrl(text) : Promise.resolve(text)));
}

// Data URLs stored as pictures and replaced by references (restoring a backup).
// Rejects, with the user text of storePicture, when a picture cannot be stored.
export function extractPictures(records: RecordEntries): Promise<RecordEntries> {
  return mapPictures(records, (text) => (text.startsWith("data:") ? storePicture(text) : Promise.resolve(text)));
}
