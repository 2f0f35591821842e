import { platform, type PictureBytes } from "../platform";
import { base64ToBytes, dataUrlParts } from "../platform/dataUrlParts";
import { BridgeError } from "../platform/commands";
import { hashOf, isPictureRef, refOf } from "./pictureRef";

const COULD_NOT_SAVE = "Could not save the picture";

// A picture stored this recently may not be named by a record yet (its record write
// follows the put): releasing unused pictures leaves it alone.
const FRESH_MS = 60_000;
const storedAt = new Map<string, number>();

export function recentlyStored(hash: string, now = Date.now()): boolean {
  const at = storedAt.get(hash);
  return at !== undefined && now - at < FRESH_MS;
}

// The user's words for a failed put: the host's and the browser's errors mapped.
export function saveFailureText(error: unknown): string {
  const message = error instanceof Error ? error.message : String(error);
  const name = error instanceof Error ? error.name : "";
  if (name === "QuotaExceededError" || /disk is full|quota|no space/i.test(message)) return `${COULD_NOT_SAVE}: the disk is full.`;
  if (error instanceof BridgeError && (error.type === "refused" || error.type === "bad_request")) return `${COULD_NOT_SAVE}: this file is not a picture.`;
  if (error instanceof BridgeError && error.type === "unavailable") return `${COULD_NOT_SAVE}: the picture store is not available.`;
  return `${COULD_NOT_SAVE}.`;
}

// Stores a picture's bytes and answers its reference ("picture:<hash>"). Resolves once
// the bytes are durable. Rejects with an Error whose message is a user text when they
// cannot be written.
export async function storePictureBytes(picture: PictureBytes): Promise<string> {
  try {
    const hash = await platform().pictures.put(picture);
    storedAt.set(hash, Date.now());
    return refOf(hash);
  } catch (error) {
    console.error("Failed to store a picture:", error);
    throw new Error(saveFailureText(error), { cause: error });
  }
}

// The same for a picture given as a data URL (older stores, backups). A reference
// passes through unchanged.
export async function storePicture(dataUrl: string): Promise<string> {
  if (isPictureRef(dataUrl)) return dataUrl;
  const parts = dataUrlParts(dataUrl);
  if (!parts) throw new Error(saveFailureText(new BridgeError("bad_request", "not a Base64 data URL")));
  return storePictureBytes({ mime: parts.mime, bytes: base64ToBytes(parts.base64) });
}

// Lets a picture stored moments ago go at once, if no record names it.
export function forgetFreshPicture(hash: string): void {
  storedAt.delete(hash);
}

// The picture as a data URL, for the AI request and backups. Anything that is not a
// reference (a data URL, a plain URL) passes through.
export async function pictureDataUrl(urlOrRef: string): Promise<string> {
  const hash = hashOf(urlOrRef);
  return hash ? platform().pictures.dataUrlOf(hash) : urlOrRef;
}
