// A record points at a stored picture with "picture:<sha-256 hex of the bytes>".
export const PICTURE_REF_PREFIX = "picture:";

export type PictureSize = "thumbnail" | "full";

const HASH = /^[0-9a-f]{64}$/;

export function isPictureHash(text: string): boolean {
  return HASH.test(text);
}

export function isPictureRef(value: unknown): value is string {
  return typeof value === "string" && value.startsWith(PICTURE_REF_PREFIX) && isPictureHash(value.slice(PICTURE_REF_PREFIX.length));
}

export function refOf(hash: string): string {
  return PICTURE_REF_PREFIX + hash;
}

// The hash a reference names; undefined for anything that is not a reference.
export function hashOf(ref: string): string | undefined {
  return isPictureRef(ref) ? ref.slice(PICTURE_REF_PREFIX.length) : undefined;
}
