export interface InlinePhoto {
  mimeType: string;
  data: string;
}

const MARKER = ";base64,";

// "data:<mime>;base64,<data>" into its two parts. Photos come from the file reader,
// which always encodes in Base64; anything else is refused rather than sent garbled.
export function splitDataUrl(url: string): InlinePhoto {
  const marker = url.indexOf(MARKER);
  if (!url.startsWith("data:") || marker < 0) throw new Error("Failed to read the photo: not a Base64 data URL");
  return { mimeType: url.slice("data:".length, marker), data: url.slice(marker + MARKER.length) };
}
