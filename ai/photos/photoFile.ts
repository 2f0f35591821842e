import { blobToDataUrl } from "../../core/platform/dataUrlParts";

// Photos larger than this (measured before encoding) are refused.
export const MAX_PHOTO_BYTES = 4 * 1024 * 1024;

export function isPhotoTooLarge(file: Blob): boolean {
  return file.size > MAX_PHOTO_BYTES;
}

// "data:<mime>;base64,<data>"
export const readAsDataUrl = (file: Blob): Promise<string> => blobToDataUrl(file);
