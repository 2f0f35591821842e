// The image type judged by the first bytes, never by a file's name or declared type.
// The host applies the same table before it stores anything.
const SIGNATURES: ReadonlyArray<{ offset: number; magic: readonly number[]; mime: string }> = [
  { offset: 0, magic: [0xff, 0xd8, 0xff], mime: "image/jpeg" },
  { offset: 0, magic: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], mime: "image/png" },
  { offset: 0, magic: [..."GIF87a"].map((c) => c.charCodeAt(0)), mime: "image/gif" },
  { offset: 0, magic: [..."GIF89a"].map((c) => c.charCodeAt(0)), mime: "image/gif" },
  { offset: 8, magic: [..."WEBP"].map((c) => c.charCodeAt(0)), mime: "image/webp" },
  { offset: 0, magic: [0x42, 0x4d], mime: "image/bmp" },
];

const RIFF = [..."RIFF"].map((c) => c.charCodeAt(0));
// The first bytes the table needs; a BMP header is 14 bytes plus at least 12.
export const SNIFF_BYTES = 26;

const hasAt = (bytes: Uint8Array, offset: number, magic: readonly number[]) =>
  bytes.length >= offset + magic.length && magic.every((byte, i) => bytes[offset + i] === byte);

export function sniffImageType(bytes: Uint8Array): string | null {
  for (const { offset, magic, mime } of SIGNATURES) {
    if (!hasAt(bytes, offset, magic)) continue;
    if (mime === "image/webp" && !hasAt(bytes, 0, RIFF)) continue;
    if (mime === "image/bmp" && bytes.length < SNIFF_BYTES) continue;
    return mime;
  }
  return null;
}

// A JPEG ends with its end-of-image marker (FF D9), a PNG with its IEND chunk; a
// file cut short lacks them. Only the tail is searched: an embedded EXIF preview
// has its own end marker near the start.
export function looksCutShort(mime: string, tail: Uint8Array): boolean {
  if (mime === "image/jpeg") {
    for (let i = tail.length - 2; i >= 0; i--) if (tail[i] === 0xff && tail[i + 1] === 0xd9) return false;
    return true;
  }
  if (mime === "image/png") {
    const iend = [0x49, 0x45, 0x4e, 0x44];
    return !hasAt(tail, tail.length - 8, iend);
  }
  return false;
}
