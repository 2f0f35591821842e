import { blobToDataUrl, bytesToBase64 } from "../platform/dataUrlParts";
import { looksCutShort, sniffImageType, SNIFF_BYTES } from "./pictureSniff";

export interface PictureFileOptions {
  // Larger files are refused with `tooLargeMessage`; no limit when absent.
  maxBytes?: number;
  tooLargeMessage?: string;
}

export type PictureFileResult = { dataUrl: string } | { refusal: string };

export const NOT_A_PICTURE = "This file is not a picture.";
export const EMPTY_FILE = "The file is empty.";
export const DAMAGED_PICTURE = "This picture could not be read. It may be damaged.";

const MIB = 1024 * 1024;
const TAIL_BYTES = 4096;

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

// Reads a chosen file as a picture, judged by its content rather than its name: the
// data URL carries the type its bytes show.
export async function readPictureFile(file: File, options: PictureFileOptions = {}): Promise<PictureFileResult> {
  if (file.size === 0) return { refusal: EMPTY_FILE };
  const mime = sniffImageType(await bytesOf(file.slice(0, SNIFF_BYTES)));
  if (!mime) return { refusal: NOT_A_PICTURE };
  if (options.maxBytes !== undefined && file.size > options.maxBytes) {
    return { refusal: options.tooLargeMessage ?? `Image size should be less than ${Math.round(options.maxBytes / MIB)}MB.` };
  }
  if (looksCutShort(mime, await bytesOf(file.slice(Math.max(0, file.size - TAIL_BYTES))))) return { refusal: DAMAGED_PICTURE };
  let bytes: Uint8Array<ArrayBuffer>;
  try {
    bytes = await bytesOf(file);
  } catch (error) {
    console.error("Failed to read the picture:", error);
    return { refusal: DAMAGED_PICTURE };
  }
  const typed = new Blob([bytes], { type: mime });
  if (!(await decodes(typed))) return { refusal: DAMAGED_PICTURE };
  // The platform's reader encodes megabytes far quicker than script does.
  const dataUrl = typeof FileReader === "function" ? await blobToDataUrl(typed) : `data:${mime};base64,${bytesToBase64(bytes)}`;
  return { dataUrl };
}
