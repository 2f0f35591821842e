import { pictureDataUrl } from "../../core/pictures";
import { dataUrlParts } from "../../core/platform/dataUrlParts";

// The providers refuse inline images above this; a larger photo is scaled down for the
// request (the stored photo keeps its full size), never refused.
export const AI_PHOTO_LIMIT_BYTES = 4 * 1024 * 1024;

// Re-encodes the photo at `scale` of its size with JPEG `quality`, as a data URL.
export type PhotoEncoder = (scale: number, quality: number) => Promise<string>;

const QUALITY = 0.85;
const STEP = 0.75;
const MAX_STEPS = 10;

// Bytes the data URL's Base64 stands for.
export function dataUrlByteSize(url: string): number {
  const base64 = dataUrlParts(url)?.base64 ?? url;
  const padding = base64.endsWith("==") ? 2 : base64.endsWith("=") ? 1 : 0;
  return Math.floor((base64.length * 3) / 4) - padding;
}

// The photo itself when it is within `limit`; otherwise re-encoded smaller, starting at
// the scale its size suggests and stepping down until it fits. After the last step the
// smallest result goes: the provider, not this app, has the final word.
export async function fitUnderLimit(dataUrl: string, limit: number, encode: PhotoEncoder): Promise<string> {
  const size = dataUrlByteSize(dataUrl);
  if (size <= limit) return dataUrl;
  // A little under the size's own suggestion, so the first try usually fits.
  let scale = Math.min(1, 0.95 * Math.sqrt(limit / size));
  let smallest = dataUrl;
  for (let step = 0; step < MAX_STEPS; step++) {
    const made = await encode(scale, QUALITY);
    if (dataUrlByteSize(made) < dataUrlByteSize(smallest)) smallest = made;
    if (dataUrlByteSize(made) <= limit) return made;
    scale *= STEP;
  }
  return smallest;
}

// Decodes once, then draws on a canvas at each asked scale.
function canvasEncoder(dataUrl: string): PhotoEncoder {
  let decoded: Promise<ImageBitmap> | null = null;
  return async (scale, quality) => {
    decoded ??= fetch(dataUrl)
      .then((response) => response.blob())
      .then((blob) => createImageBitmap(blob));
    const bitmap = await decoded;
    const canvas = document.createElement("canvas");
    canvas.width = Math.max(1, Math.round(bitmap.width * scale));
    canvas.height = Math.max(1, Math.round(bitmap.height * scale));
    const context = canvas.getContext("2d");
    if (!context) throw new Error("Failed to scale the photo: no canvas");
    context.drawImage(bitmap, 0, 0, canvas.width, canvas.height);
    return canvas.toDataURL("image/jpeg", quality);
  };
}

// The photo as the request carries it: a stored picture's bytes fetched, and scaled
// down when over the limit. A photo that cannot be scaled goes as it is.
export async function photoForRequest(photo: string | null | undefined, encoderOf: (dataUrl: string) => PhotoEncoder = canvasEncoder): Promise<string | null> {
  if (!photo) return null;
  const dataUrl = await pictureDataUrl(photo);
  try {
    return await fitUnderLimit(dataUrl, AI_PHOTO_LIMIT_BYTES, encoderOf(dataUrl));
  } catch (error) {
    console.error("Failed to scale the photo for the AI request:", error);
    return dataUrl;
  }
}
