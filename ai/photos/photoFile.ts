// Photos larger than this (measured before encoding) are refused.
export const MAX_PHOTO_BYTES = 4 * 1024 * 1024;

export function isPhotoTooLarge(file: Blob): boolean {
  return file.size > MAX_PHOTO_BYTES;
}

// "data:<mime>;base64,<data>"
export function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error("The photo could not be read."));
    reader.readAsDataURL(file);
  });
}
