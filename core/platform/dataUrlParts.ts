// "data:<mime>;base64,<data>" split into its parts; null for anything else.
export function dataUrlParts(url: string): { mime: string; base64: string } | null {
  const match = /^data:([^;,]*)(?:;[^;,]*)*;base64,/.exec(url);
  if (!match) return null;
  return { mime: match[1] ?? "", base64: url.slice(match[0].length) };
}

// The engine's own Base64 (newer engines) codes megabytes in milliseconds; building the
// text a character code at a time takes tens of times longer.
interface NativeBase64 {
  toBase64?: (this: Uint8Array) => string;
}
interface NativeFromBase64 {
  fromBase64?: (text: string) => Uint8Array<ArrayBuffer>;
}

export function base64ToBytes(base64: string): Uint8Array<ArrayBuffer> {
  const fromBase64 = (Uint8Array as NativeFromBase64).fromBase64;
  if (fromBase64) return fromBase64(base64);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

export function bytesToBase64(bytes: Uint8Array): string {
  const toBase64 = (bytes as NativeBase64).toBase64;
  if (toBase64) return toBase64.call(bytes);
  // Chunked: String.fromCharCode with millions of arguments overflows the stack. Applied
  // rather than spread, which copies each chunk into an array first (apply takes any
  // array-like; the cast only satisfies its declared type).
  let text = "";
  const chunk = 0x8000;
  for (let i = 0; i < bytes.length; i += chunk) text += String.fromCharCode.apply(null, bytes.subarray(i, i + chunk) as unknown as number[]);
  return btoa(text);
}

export async function sha256Hex(bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", bytes);
  return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

export function blobToDataUrl(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("The picture could not be read."));
    reader.readAsDataURL(blob);
  });
}
