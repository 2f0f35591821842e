// Pictures kept apart from the records: a record holds a short reference
// ("picture:<sha-256>") and the bytes are written once, read only when shown.
export { storePicture, pictureDataUrl } from "./pictureStore";
export { releaseUnusedPictures, migrateInlinePictures } from "./pictureOperations";
export { usePictureUrl } from "./usePictureUrl";
export type { PictureSize } from "./pictureRef";
export { isPictureRef } from "./pictureRef";
export { storePictureFile } from "./storePictureFile";
export type { PictureFileResult, PictureFileOptions } from "./storePictureFile";
export { inlinePictures, extractPictures } from "./pictureRecords";
export type { RecordEntries } from "./pictureRecords";
