import { hashOf } from "./pictureRef";
import { releaseUnusedPictures } from "./pictureOperations";
import { forgetFreshPicture, storePictureBytes } from "./pictureStore";
import { looksCutShort, sniffImageType, SNIFF_BYTES } from "./pictureSniff";

export interface PictureFileOptions {
  // Larger files are refused with `tooLargeMessage`; no limit when absent.
  maxBytes?: number;
  tooLargeMessage?: string;
}

// The stored picture's reference, or why the file was not taken.
export type PictureFileResult = { picture: string } | { refusal: string };

export const NOT_A_PICTURE = "This file is not a picture.";
export const EMPTY_FILE = "The file is empty.";
export const DAMAGED_PICTURE = "This picture could not be read. It may be damaged.";

const MIB = 1024 * 1024;
const TAIL_BYTES = 4096;

// Reading a file in the web view crosses processes each time: read it once.
async function bytesOf(blob: Blob): Promise<Uint8Array<ArrayBuffer>> {
  return new Uint8Array(await blob.arrayBuffer());
}

// Where the platform can decode (the app's web view, a browser), a picture that
// its decoder refuses counts as damaged; elsewhere (unit tests) this is skipped.
async function decodes(blob: Blob): Promise<boolean> {
  if (typeof createImageBitmap !== "function") return true;
  try {
    (await createImageBitmap(blob)).close();
    return true;
  } catch {
    return false;
  }
}

// Takes back a picture stored while its decoding was still being checked.
async function discard(picture: string): Promise<void> {
  const hash = hashOf(picture);
  if (hash) forgetFreshPicture(hash);
  await releaseUnusedPictures();
}

// Checks a chosen file as a picture, judged by its content rather than its name, and
// stores it. Decoding a photo takes about as long as storing it, so both run at once;
// one the decoder refuses is taken back before any record names it. Rejects, with a
// user text, only when the bytes could not be written.
export async function storePictureFile(file: File, options: PictureFileOptions = {}): Promise<PictureFileResult> {
  if (file.size === 0) return { refusal: EMPTY_FILE };
  const tooLarge = options.maxBytes !== undefined && file.size > options.maxBytes;
  // An oversized file is not read whole just to be refused.
  const bytes = await bytesOf(tooLarge ? file.slice(0, SNIFF_BYTES) : file);
  const mime = sniffImageType(bytes.subarray(0, SNIFF_BYTES));
  if (!mime) return { refusal: NOT_A_PICTURE };
  if (tooLarge) {
    return { refusal: options.tooLargeMessage ?? `Image size should be less than ${Math.round(options.maxBytes! / MIB)}MB.` };
  }
  if (looksCutShort(mime, bytes.subarray(Math.max(0, bytes.length - TAIL_BYTES)))) return { refusal: DAMAGED_PICTURE };
  const [decoded, stored] = await Promise.allSettled([decodes(new Blob([bytes], { type: mime })), storePictureBytes({ mime, bytes })]);
  const isDamaged = decoded.status === "fulfilled" && !decoded.value;
  if (isDamaged) {
    if (stored.status === "fulfilled") await discard(stored.value);
    return { refusal: DAMAGED_PICTURE };
  }
  if (stored.status === "rejected") throw stored.reason;
  return { picture: stored.value };
}
